/*
 * Draws shapes in free colours on a pixel buffer and converts it to the Spectrum's screen format.
 * The shapes come down to Box, which clips, asks the paint for each pixel's colour and stores it.
 * Flash marks cells apart from the pixels. Bytes reads both without changing them: for each cell
 * it chooses two colours, then sets the bits of the pixels that are nearer to the ink.
 */
#include "framework/zx/screen_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mor {
namespace {

// Calls `visit` for the pixels of the area that are on the screen.
template <typename Visit>
void ForEachPixel(const Rect& area, Visit visit) {
  // The edges of a Rect are inclusive, and one whose right is less than its left has no pixels.
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, ScreenCanvas::kHeight - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.right, ScreenCanvas::kWidth - 1); ++x) {
      visit(Point{x, y});
    }
  }
}

bool IsSet(SpriteArt art, int x, int y) {
  return y >= 0 && y < std::ssize(art) && x >= 0 && x < std::ssize(art[y]) && art[y][x] == '#';
}

// Whether a pixel of the enlarged art is set. A clear square in the step of a slope is half
// filled, but not one in the right angle between two strokes.
bool IsSetEnlarged(SpriteArt art, Point at, int scale) {
  const int x = at.x / scale;
  const int y = at.y / scale;
  if (IsSet(art, x, y)) return true;
  constexpr std::array<Point, 4> kCorners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  return std::ranges::any_of(kCorners, [&](Point side) {
    // The neighbours beside and above or below this corner must both be set. If both strokes also
    // run on past the square, it lies in a right angle and stays clear.
    if (!IsSet(art, x + side.x, y) || !IsSet(art, x, y + side.y)) return false;
    if (IsSet(art, x + side.x, y - side.y) && IsSet(art, x - side.x, y + side.y)) return false;
    const int across = side.x < 0 ? at.x % scale : scale - 1 - at.x % scale;
    const int down = side.y < 0 ? at.y % scale : scale - 1 - at.y % scale;
    // Fills a triangle in the corner: 6 of the 16 pixels at scale 4, and none at scale 1, where
    // the art stays as drawn.
    return across + down < scale - 1;
  });
}

// The colours are numbered from dark to light, so a third colour joins the one nearer in number.
bool ShowsAsInk(Colour colour, Attribute attribute) {
  const auto distance = [colour](Colour other) {
    return std::abs(static_cast<int>(colour) - static_cast<int>(other));
  };
  // A tie goes to the paper: with ink 2 and paper 6, colour 4 becomes paper.
  return distance(attribute.ink) < distance(attribute.paper);
}

}  // namespace

Colour Dither(Point at, Colour first, Colour second, double share) {
  constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half keeps both ends pure: share 0 never reaches the lowest threshold, 0.5, and share 1
  // gives 16, above the highest, 15.5. A share of 0.5 turns 8 of every 16 pixels. The pattern is
  // tied to screen coordinates, so adjoining shapes continue it.
  return share * 16 > kOrder[at.y & 3][at.x & 3] + 0.5 ? second : first;
}

// Needs a positive step and at least one colour. Rows above `top` get the first colour, and rows
// past the last fade keep the last one. With a step of 32, row 40 below `top` is a quarter of the
// way from the second colour to the third.
Paint Fade(int top, int step, std::vector<Colour> colours) {
  return [top, step, stops = std::move(colours)](Point at) {
    const int y = std::max(at.y - top, 0);
    const int stop = y / step;
    if (stop + 1 >= std::ssize(stops)) return stops.back();
    return Dither(at, stops[stop], stops[stop + 1], static_cast<double>(y % step) / step);
  };
}

Paint Bands(int top, int height, std::vector<Colour> colours) {
  return [top, height, bands = std::move(colours)](Point at) {
    // The clamp also keeps the number from going negative, which the unsigned remainder would turn
    // into a wrong band. At height 8 with three colours, row 25 is in band 3, which is the first
    // colour again.
    return bands[std::max(at.y - top, 0) / height % bands.size()];
  };
}

void ScreenCanvas::Plot(Point at, const Paint& paint) { Box({at.x, at.y, at.x, at.y}, paint); }

void ScreenCanvas::Box(const Rect& area, const Paint& paint) {
  ForEachPixel(area, [&](Point at) {
    const Colour colour = paint.At(at);
    // CellAttribute uses the stored colours as indexes below 8, so a paint may give only those or
    // kNone.
    if (colour != Colour::kNone) pixels_[at.y * kWidth + at.x] = colour;
  });
}

void ScreenCanvas::Disc(Point centre, int radius, const Paint& paint) {
  for (int dy = -radius; dy <= radius; ++dy) {
    // The added radius widens the outermost rows, which would otherwise be a single pixel. Radius
    // 2 gives rows of 3, 5, 5, 5 and 3 pixels, and radius 0 gives one pixel.
    const int dx = static_cast<int>(std::sqrt(radius * radius + radius - dy * dy));
    Box({centre.x - dx, centre.y + dy, centre.x + dx, centre.y + dy}, paint);
  }
}

void ScreenCanvas::Line(std::initializer_list<Point> points, const Paint& paint, int radius) {
  for (const Point* from = points.begin(); from + 1 < points.end(); ++from) {
    const int dx = from[1].x - from->x;
    const int dy = from[1].y - from->y;
    // One step for each pixel of the longer direction leaves no gaps. The 1 avoids a division by
    // zero when two points coincide.
    const int steps = std::max({std::abs(dx), std::abs(dy), 1});
    for (int step = 0; step <= steps; ++step) {
      const auto part = [&](int whole) {
        return static_cast<int>(std::lround(static_cast<double>(whole * step) / steps));
      };
      Disc({from->x + part(dx), from->y + part(dy)}, radius, paint);
    }
  }
}

void ScreenCanvas::Polygon(std::initializer_list<Point> corners, const Paint& paint) {
  for (int y = 0; y < kHeight; ++y) {
    std::vector<int> crossings;
    Point from = std::rbegin(corners)[0];
    for (const Point to : corners) {
      // An edge counts from its upper end up to, but not including, its lower one. So level edges
      // drop out before the division, a corner between two edges is not counted twice, and the
      // crossings of a row come in pairs. A square from 10 to 20 fills rows and columns 10 to 19.
      if ((from.y <= y) != (to.y <= y)) {
        crossings.push_back(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y));
      }
      from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i < crossings.size(); i += 2) {
      Box({crossings[i], y, crossings[i + 1] - 1, y}, paint);
    }
  }
}

void ScreenCanvas::Sprite(Point corner, SpriteArt art, const Paint& paint, int scale) {
  for (int y = 0; y < std::ssize(art) * scale; ++y) {
    for (int x = 0; x < std::ssize(art[y / scale]) * scale; ++x) {
      if (IsSetEnlarged(art, {x, y}, scale)) Plot({corner.x + x, corner.y + y}, paint);
    }
  }
}

void ScreenCanvas::Text(Point corner, std::string_view text, Glyphs font, const Paint& paint,
                        int scale) {
  std::array<std::string, 8> rows;
  // Unsigned, because codes from 128 on would otherwise be negative indexes into the font.
  for (const unsigned char code : text) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) rows[y] += (font[code][y] << x & 0x80) != 0 ? '#' : '.';
    }
  }
  // The whole text is one sprite, so slopes are also filled in where neighbouring letters meet.
  Sprite(corner, std::vector<std::string_view>(rows.begin(), rows.end()), paint, scale);
}

void ScreenCanvas::CentredText(int top, std::string_view text, Glyphs font, const Paint& paint,
                               int scale) {
  // A text wider than the screen starts at a negative x and is clipped at both sides.
  Text({(kWidth - static_cast<int>(text.size()) * 8 * scale) / 2, top}, text, font, paint, scale);
}

void ScreenCanvas::Flash(const Rect& area) {
  ForEachPixel(area, [&](Point at) { flashing_.set(at.y / 8 * kSpectrumColumns + at.x / 8); });
}

Attribute ScreenCanvas::CellAttribute(int column, int row) const {
  std::array<int, 8> counts{};
  ForEachPixel(Cells(column, row, 1, 1),
               [&](Point at) { ++counts[static_cast<int>(pixels_[at.y * kWidth + at.x])]; });
  const auto take_commonest = [&counts] {
    const auto commonest = std::max_element(counts.begin(), counts.end());
    *commonest = -1;
    return static_cast<Colour>(commonest - counts.begin());
  };
  // Paper has to be taken before ink, as each call strikes out the colour it finds. Even a count
  // of 0 beats the -1, so a cell of one colour still gets a different ink, which no pixel uses. Of
  // equal counts, the lower number wins.
  const Colour paper = take_commonest();
  return {.ink = take_commonest(),
          .paper = paper,
          .bright = true,
          .flash = flashing_[row * kSpectrumColumns + column]};
}

ScreenBytes ScreenCanvas::Bytes() const {
  ScreenBytes screen{};
  for (int row = 0; row < kSpectrumRows; ++row) {
    for (int column = 0; column < kSpectrumColumns; ++column) {
      const Attribute attribute = CellAttribute(column, row);
      screen[AttributeOffset(column, row)] = EncodeAttribute(attribute);
      ForEachPixel(Cells(column, row, 1, 1), [&](Point at) {
        if (ShowsAsInk(pixels_[at.y * kWidth + at.x], attribute)) {
          // The leftmost pixel is the highest bit: x = 10 sets 0x20 in column 1. Bits are only
          // ever added, which relies on the screen starting as zeros.
          screen[PixelRowOffset(at.y) + column] |= 0x80 >> at.x % 8;
        }
      });
    }
  }
  return screen;
}

}  // namespace mor
