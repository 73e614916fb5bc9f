/*
 * Draws into a byte-per-pixel picture of the screen. Each operation shifts its viewport
 * coordinates to screen coordinates as a half-open Box, cuts that to the visible part and only
 * then touches the pixels, so the inner loops need few checks. Lines and polygon edges share
 * Slope, which keeps fills and outlines in step. Colours are stored as palette numbers; the
 * palette and DAC registers are kept beside the pixels and drawing never consults them.
 */
#include "platform/graphics/graphics.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace mor {
namespace {

constexpr std::uint8_t kDacMask = 0x3F;

// Wide enough for any sum or difference of coordinates.
using Wide = std::int64_t;

// A rectangle in screen coordinates, without its right and bottom edge.
struct Box {
  Wide left = 0;
  Wide top = 0;
  Wide right = 0;
  Wide bottom = 0;

  bool operator==(const Box&) const = default;
  Wide Width() const { return right - left; }
  Wide Height() const { return bottom - top; }
  bool Contains(Wide x, Wide y) const { return x >= left && x < right && y >= top && y < bottom; }
};
constexpr Box kScreenBox{0, 0, kScreenWidth, kScreenHeight};

// Boxes that do not meet give one without rows and columns.
Box Overlap(const Box& a, const Box& b) {
  const Box both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
  // The empty result is all zeros instead of a box of negative width, so PatternLine can form an
  // index and a span of width 0 from it without a check.
  return both.Width() > 0 && both.Height() > 0 ? both : Box{};
}

Box BoxAt(const Viewport& viewport, Point corner, Wide width, Wide height) {
  const Wide left = Wide{viewport.area.left} + corner.x;
  const Wide top = Wide{viewport.area.top} + corner.y;
  return {left, top, left + width, top + height};
}

Box BoxOf(const Viewport& viewport, const Rect& area) {
  // A Rect includes its far edges, hence the 1: from 0 to 639 is 640 pixels wide.
  return BoxAt(viewport, {area.left, area.top}, Wide{area.right} - area.left + 1,
               Wide{area.bottom} - area.top + 1);
}

// Where drawing shows.
Box ClipBox(const Viewport& viewport) {
  // The area is already in screen coordinates, so it is measured from a default viewport; its own
  // would shift it twice.
  return viewport.clip ? Overlap(BoxOf(Viewport{}, viewport.area), kScreenBox) : kScreenBox;
}

Wide PixelIndex(Wide x, Wide y) { return y * kScreenWidth + x; }

void Plot(PcColour& pixel, PcColour colour, WriteMode mode = WriteMode::kCopy) {
  // This must come before the XOR, which would otherwise mix 255 into the pixel.
  if (colour == PcColour::kNone) return;
  const int other = mode == WriteMode::kXor ? static_cast<int>(pixel) : 0;
  // XOR with the same colour twice restores the pixel: 15 over 1 gives 14, and 15 over 14 gives 1
  // again.
  pixel = static_cast<PcColour>(static_cast<int>(colour) ^ other);
}

// A straight line, as one screen coordinate that follows the other. The result is the same
// whichever end is named first.
class Slope {
 public:
  struct End {
    Wide along = 0;
    Wide across = 0;
  };

  Slope(End a, End b) : first_(a), last_(b) {
    // Sorting the ends makes rounding fall the same way in both directions.
    if (first_.along > last_.along) std::swap(first_, last_);
  }

  Wide First() const { return first_.along; }
  Wide Last() const { return last_.along; }

  // Rounded to the nearest pixel. The product of two lengths needs all 64 bits, hence unsigned.
  Wide At(Wide along) const {
    const std::uint64_t length = last_.along - first_.along;
    // A single point has no length to divide by.
    if (length == 0) return first_.across;
    const std::uint64_t rise = std::abs(last_.across - first_.across);
    // From (0, 0) to (4, 3), position 2 gives (2 * 3 + 2) / 4 = 2, which is 1.5 rounded away from
    // the first end. The position must not lie before the first end, or the unsigned product
    // wraps.
    const auto offset = static_cast<Wide>(((along - first_.along) * rise + length / 2) / length);
    return last_.across > first_.across ? first_.across + offset : first_.across - offset;
  }

 private:
  End first_;
  End last_;
};

Slope SlopeAlongX(const Viewport& viewport, Point from, Point to) {
  const Box a = BoxAt(viewport, from, 1, 1);
  const Box b = BoxAt(viewport, to, 1, 1);
  return {{a.left, a.top}, {b.left, b.top}};
}

Slope SlopeAlongY(const Viewport& viewport, Point from, Point to) {
  const Box a = BoxAt(viewport, from, 1, 1);
  const Box b = BoxAt(viewport, to, 1, 1);
  // Here y leads and x follows, so the coordinates go in swapped.
  return {{a.top, a.left}, {b.top, b.left}};
}

// Where the edges of a polygon cross a pixel row, from the left. An edge leaves out its lowest
// row, so that the crossings come in pairs.
std::vector<Wide> Crossings(std::span<const Slope> edges, Wide y) {
  std::vector<Wide> crossings;
  for (const Slope& edge : edges) {
    // At a corner where one edge ends and the next goes on down, only the lower edge counts. A
    // horizontal edge begins and ends in the same row and never counts.
    if (y >= edge.First() && y < edge.Last()) crossings.push_back(edge.At(y));
  }
  std::ranges::sort(crossings);
  return crossings;
}

// For each row of a cell, eight pixels in one word: all ones where its bit is set.
constexpr std::array<std::uint64_t, 256> kRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (std::size_t bits = 0; bits < masks.size(); ++bits) {
    std::array<std::uint8_t, kCellSize> pixels{};
    // The shift binds before the "&", so bit 7 lands in pixel 0: 0x81 sets pixels 0 and 7. The
    // bit_cast below keeps the order in memory, so the masks suit either byte order.
    for (int x = 0; x < kCellSize; ++x) pixels[x] = (bits << x & 0x80) != 0 ? 0xFF : 0;
    masks[bits] = std::bit_cast<std::uint64_t>(pixels);
  }
  return masks;
}();

std::uint64_t EightPixels(PcColour colour) {
  // Multiplying copies the colour into each byte: 4 becomes 0x0404040404040404.
  return static_cast<std::uint64_t>(colour) * 0x0101'0101'0101'0101;
}

// The first 64 DAC registers hold every mixture of four levels: bits 2 to 0 of the number give
// two thirds of red, green and blue, and bits 5 to 3 one third.
DacColour StandardDacColour(int number) {
  const auto level = [=](int bit) {
    // Number 20 has bits 4 and 2 set: red gets 42, green 21 and blue 0, which is brown. With both
    // bits a component reaches the full 63.
    return static_cast<std::uint8_t>((number >> bit & 1) * 42 + (number >> (bit + 3) & 1) * 21);
  };
  return {.red = level(2), .green = level(1), .blue = level(0)};
}
constexpr int kStandardDacColours = 64;
// Indexed by PcColour. Brown uses register 20, because register 6 would give equal red and green,
// a dark yellow.
constexpr std::array<std::uint8_t, kPcColours> kStandardPalette{0,  1,  2,  3,  4,  5,  20, 7,
                                                                56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace

Graphics::Graphics()
    : pixels_(std::size_t{kScreenWidth} * kScreenHeight), palette_(kStandardPalette) {
  // The pixels start as zero, which is black, and the DAC registers from 64 up stay black too.
  for (int number = 0; number < kStandardDacColours; ++number) {
    dac_[number] = StandardDacColour(number);
  }
}

void Graphics::ClearViewport() {
  const Rect area = viewport_.area;
  // The area is copied first because this scope replaces the viewport. Under the default one its
  // screen coordinates are not shifted again.
  const ViewportScope whole_screen(*this, {});
  Bar(area, PcColour::kBlack);
}

void Graphics::Bar(const Rect& area, PcColour colour, WriteMode mode) {
  // In copy mode memset would store kNone as a pixel value.
  if (colour == PcColour::kNone) return;
  const Box box = Overlap(BoxOf(viewport_, area), ClipBox(viewport_));
  for (Wide y = box.top; y < box.bottom; ++y) {
    const auto row = std::span(pixels_).subspan(PixelIndex(box.left, y), box.Width());
    if (mode == WriteMode::kCopy) {
      std::memset(row.data(), static_cast<int>(colour), row.size());
    } else {
      for (PcColour& pixel : row) Plot(pixel, colour, WriteMode::kXor);
    }
  }
}

void Graphics::Rectangle(const Rect& area, PcColour colour, WriteMode mode) {
  const auto [left, top, right, bottom] = area;
  // A single row or column is drawn as one bar, so XOR does not hit its pixels twice. Edges the
  // wrong way round give an empty bar.
  if (left >= right || top >= bottom) {  // It has no inside.
    Bar(area, colour, mode);
    return;
  }
  Bar({left, top, right, top}, colour, mode);
  // The sides leave out the corner rows, which the top and bottom bars cover; under XOR a second
  // pass would undo them. With only two rows the sides are empty.
  Bar({left, top + 1, left, bottom - 1}, colour, mode);
  Bar({right, top + 1, right, bottom - 1}, colour, mode);
  Bar({left, bottom, right, bottom}, colour, mode);
}

void Graphics::Line(Point from, Point to, PcColour colour, WriteMode mode) {
  // Stepping along the longer axis moves at most one pixel across per step, so the line has no
  // gaps.
  const bool steep = std::abs(Wide{to.y} - from.y) > std::abs(Wide{to.x} - from.x);
  const Slope slope = steep ? SlopeAlongY(viewport_, from, to) : SlopeAlongX(viewport_, from, to);
  const Box clip = ClipBox(viewport_);
  const Wide end = std::min(slope.Last() + 1, steep ? clip.bottom : clip.right);
  // The loop is bounded by the screen, not by the length of the line. The slope keeps its true
  // ends, so clipping does not bend it.
  for (Wide along = std::max<Wide>(slope.First(), 0); along < end; ++along) {
    const Wide x = steep ? slope.At(along) : along;
    const Wide y = steep ? along : slope.At(along);
    if (clip.Contains(x, y)) Plot(pixels_[PixelIndex(x, y)], colour, mode);
  }
}

void Graphics::PatternLine(Point from, int length, std::uint16_t pattern, PcColour colour) {
  if (colour == PcColour::kNone) return;
  const Box line = BoxAt(viewport_, from, length, 1);
  const Box box = Overlap(line, ClipBox(viewport_));
  // Pixels cut off at the left still use up their pattern bits, which keeps the visible part in
  // phase.
  pattern = std::rotl(pattern, static_cast<int>((box.left - line.left) % 16));
  for (PcColour& pixel : std::span(pixels_).subspan(PixelIndex(box.left, box.top), box.Width())) {
    // Rotating before the test brings bit 15 down to bit 0 for the first pixel.
    pattern = std::rotl(pattern, 1);
    const std::array choices{pixel, colour};  // A branch would be guessed wrong half the time.
    pixel = choices[pattern & 1];
  }
}

void Graphics::DrawPolygon(std::span<const Point> points, PcColour colour) {
  // Starting at 1 lets lists of no point or one point draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], colour);
}

void Graphics::FillPolygon(std::span<const Point> points, const Fill& fill, PcColour outline) {
  if (points.empty()) return;
  std::vector<Slope> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The remainder joins the last point to the first, and only closed outlines give crossings in
    // pairs.
    edges.push_back(SlopeAlongY(viewport_, points[i], points[(i + 1) % points.size()]));
  }

  const Box clip = ClipBox(viewport_);
  for (Wide y = clip.top; y < clip.bottom; ++y) {
    const std::vector<Wide> crossings = Crossings(edges, y);
    for (std::size_t i = 0; i < crossings.size(); i += 2) {
      // The crossing on the right belongs to the run, hence the 1. Pairing means that an area
      // enclosed twice stays unfilled.
      const Box run = Overlap({crossings[i], y, crossings[i + 1] + 1, y + 1}, clip);
      for (Wide x = run.left; x < run.right; ++x) {
        const bool set = (fill.pattern[y % kCellSize] << x % kCellSize & 0x80) != 0;
        Plot(pixels_[PixelIndex(x, y)], set ? fill.colour : PcColour::kBlack);
      }
    }
  }
  // The outline comes last, over the border pixels that the fill has painted. It also draws the
  // lowest row, which has no crossings.
  DrawPolygon(points, outline);
  Line(points.back(), points.front(), outline);
}

void Graphics::PaintCell(Point corner, const CellBits& bits, PcColour ink, PcColour paper) {
  const Box cell = BoxAt(viewport_, corner, kCellSize, kCellSize);
  const Box box = Overlap(cell, ClipBox(viewport_));
  // Whole words can be written only if the entire cell is visible and both colours are real, since
  // kNone would be stored as 255. Other cells go pixel by pixel below.
  if (box == cell && ink != PcColour::kNone && paper != PcColour::kNone) {
    PcColour* const first = &pixels_[PixelIndex(cell.left, cell.top)];
    for (int y = 0; y < kCellSize; ++y) {
      const std::uint64_t mask = kRowMasks[bits[y]];
      // Each byte of the mask picks ink or paper for one pixel.
      const std::uint64_t row = (EightPixels(ink) & mask) | (EightPixels(paper) & ~mask);
      std::memcpy(first + PixelIndex(0, y), &row, sizeof row);
    }
    return;
  }
  for (Wide y = box.top; y < box.bottom; ++y) {
    for (Wide x = box.left; x < box.right; ++x) {
      PcColour& pixel = pixels_[PixelIndex(x, y)];
      // Paper goes first and ink over it; with kNone as paper the old pixel shows through where no
      // bit is set.
      Plot(pixel, paper);
      if ((bits[y - cell.top] << (x - cell.left) & 0x80) != 0) Plot(pixel, ink);
    }
  }
}

std::size_t Graphics::ImageSize(const Rect& area) {
  const Box box = BoxOf(Viewport{}, area);
  // Testing the last column and row admits widths 1 to 640 and heights 1 to 480; an empty area
  // gives -1 and fails.
  const bool fits = kScreenBox.Contains(box.Width() - 1, box.Height() - 1);
  return fits ? box.Width() * box.Height() : 0;
}

Image Graphics::GetImage(const Rect& area) const {
  // This also keeps oversized areas from allocating memory.
  if (ImageSize(area) == 0) return {};
  const Box whole = BoxOf(viewport_, area);
  Image image{.width = static_cast<int>(whole.Width()),
              .height = static_cast<int>(whole.Height()),
              .pixels = std::vector<PcColour>(ImageSize(area))};
  // Parts beyond the screen are not copied and keep the zero, black, with which the image was
  // filled.
  const Box box = Overlap(whole, kScreenBox);
  for (Wide y = box.top; y < box.bottom; ++y) {
    std::copy_n(&pixels_[PixelIndex(box.left, y)], box.Width(),
                &image.pixels[(y - whole.top) * image.width + box.left - whole.left]);
  }
  return image;
}

void Graphics::PutImage(Point corner, const Image& image) {
  const Box whole = BoxAt(viewport_, corner, image.width, image.height);
  const Box box = Overlap(whole, ClipBox(viewport_));
  for (Wide y = box.top; y < box.bottom; ++y) {
    // Rows and columns cut off at the top and left are skipped in the image: at x = -3 each row is
    // read from its column 3. An image without pixels gives an empty box and never gets here.
    std::copy_n(&image.pixels[(y - whole.top) * image.width + box.left - whole.left], box.Width(),
                &pixels_[PixelIndex(box.left, y)]);
  }
}

std::uint8_t Graphics::PaletteRegister(PcColour colour) const {
  // The remainder keeps the index in range even for kNone, which reads entry 15.
  return palette_[static_cast<int>(colour) % kPcColours];
}

DacColour Graphics::DacRegister(std::uint8_t number) const { return dac_[number]; }

void Graphics::SetDacRegister(std::uint8_t number, DacColour colour) {
  // Higher bits are dropped, not clamped: 64 becomes 0.
  colour.red &= kDacMask;
  colour.green &= kDacMask;
  colour.blue &= kDacMask;
  dac_[number] = colour;
}

PcColour Graphics::Pixel(Point at) const {
  return kScreenBox.Contains(at.x, at.y) ? pixels_[PixelIndex(at.x, at.y)] : PcColour::kBlack;
}

}  // namespace mor
