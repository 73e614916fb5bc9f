/*
 * Draws the sample screens from code. A title is looked up in kDesigns, its function paints a new
 * canvas from back to front, and the canvas gives up its bytes, so pictures share no state. Shapes
 * take either a colour or a Paint, which picks the colour for a point and leaves the point alone
 * with kNone. A Spectrum cell of 8 by 8 pixels holds just two colours, so moving a shape off its
 * cells can change the colours around it.
 */
#include "samples/pictures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "framework/display/fonts.h"
#include "framework/zx/screen_canvas.h"
#include "samples/sprites.h"

namespace mor {
namespace {

using enum Colour;

// Looks random, and is the same on every machine.
int Noise(int x, int y, int range) {
  // Unsigned arithmetic wraps around, so large products and negative coordinates are well defined.
  // The 1 keeps the point (0, 0) from staying zero through all the mixing.
  std::uint32_t mix = x * 0x9E3779B1U + y * 0x85EBCA77U + 1;
  mix = (mix ^ mix >> 15) * 0x2C1B3C6DU;
  // The result runs from 0 to range - 1, so range must be at least 1.
  return static_cast<int>((mix ^ mix >> 13) % range);
}

Paint Speckles(Colour colour, int one_in) {
  // The values are captured by copy, because the paint is used after this call has returned.
  return [=](Point at) { return Noise(at.x, at.y, one_in) == 0 ? colour : kNone; };
}

Paint Bricks(Colour brick, Colour mortar) {
  // Courses are four pixels high with mortar in the last row. The upright joints are eight apart
  // and shift by half a brick: x = 7 in the first course, x = 3 in the second.
  return [=](Point at) { return at.y % 4 == 3 || (at.x + at.y / 4 * 4) % 8 == 7 ? mortar : brick; };
}

// A ball lit from the upper left. Its dots are two pixels square, so that a thumbnail keeps them.
void Ball(ScreenCanvas& canvas, Point centre, int radius, Colour dark, Colour light) {
  canvas.Disc(centre, radius, [=](Point at) {
    // The brightest point lies 0.4 of the radius left of the centre and as far above it. The share
    // of light falls from 1.3 there to about 0.8 at the centre and just below 0 at the far rim.
    const double from_light =
        std::hypot(at.x - centre.x + radius * 0.4, at.y - centre.y + radius * 0.4);
    return Dither({at.x / 2, at.y / 2}, dark, light, 1.3 - from_light / radius * 0.9);
  });
}

// Fills from a rolling line around row `level` down to row `bottom`.
void Hills(ScreenCanvas& canvas, int level, int height, int bottom, const Paint& paint) {
  for (int x = 0; x < ScreenCanvas::kWidth; ++x) {
    // The two waves add up to at most 1 either way, so the line stays within `height` rows of
    // `level`. Both arguments also shift the waves, so changing one reshapes the hills.
    const double wave = std::sin(x / 23.0 + level) * 0.7 + std::sin(x / 9.0 + height) * 0.3;
    canvas.Box({x, level + static_cast<int>(wave * height), x, bottom}, paint);
  }
}

void Title(ScreenCanvas& canvas, int top, std::string_view text, const Paint& paint, int scale) {
  canvas.CentredText(top, text, CodePageFont, paint, scale);
}

// A line of small print on a strip of its own.
void Caption(ScreenCanvas& canvas, int row, std::string_view text, Colour ink) {
  // The row counts in cells, unlike the pixel row that Title takes. Blacking out whole cells
  // leaves the ink as the one other colour in them.
  canvas.Box(Cells(0, row, kSpectrumColumns, 1), kBlack);
  canvas.CentredText(row * 8, text, SpectrumFont, ink);
}

void Ringfall(ScreenCanvas& canvas) {
  constexpr Point kPlanet{164, 112};
  // Called twice, around the planet: the upper half of the rings goes behind the ball and the
  // lower half in front.
  const auto rings = [&](bool front) {
    canvas.Box(ScreenCanvas::kAll, [&](Point at) {
      const double across = at.x - kPlanet.x;
      // The factor 4 flattens the circles, and the share of `across` tilts them up to the right.
      const double down = (at.y - kPlanet.y + across * 0.3) * 4;
      const int radius = static_cast<int>(std::hypot(across, down));
      if ((down >= 0) != front || radius < 58 || radius > 90) return kNone;
      // Radii 58 to 61 and 87 to 90 are black edges, and 76 to 79 are a dark gap between two
      // yellow rings.
      return radius < 62 || radius > 86 || radius / 4 == 19 ? kBlack : kYellow;
    });
  };
  canvas.Box(Cells(0, 5, 32, 16), Speckles(kWhite, 260));
  rings(false);
  Ball(canvas, kPlanet, 46, kBlack, kYellow);
  rings(true);
  // A moon, the ground, and a ship with its exhaust.
  Ball(canvas, {36, 68}, 14, kBlack, kMagenta);
  Hills(canvas, 178, 8, 191, Fade(164, 32, {kRed, kBlack}));
  canvas.Polygon({{24, 120}, {44, 125}, {70, 118}, {52, 134}, {38, 148}, {37, 134}}, kCyan);
  canvas.Line({{38, 133}, {62, 122}}, kBlack);
  for (const int y : {134, 139, 144}) canvas.Line({{y - 108, y - 1}, {y - 128, y + 8}}, kRed);
  Title(canvas, 8, "RINGFALL", Bands(8, 8, {kWhite, kCyan, kCyan, kBlue}), 4);
}

void Owlkeep(ScreenCanvas& canvas) {
  canvas.Box(ScreenCanvas::kAll, Fade(38, 20, {kBlack, kBlue}));
  for (const Rect& sky : {Cells(0, 7, 4, 12), Cells(21, 7, 11, 12)}) {
    canvas.Box(sky, Speckles(kWhite, 300));
  }
  Ball(canvas, {208, 88}, 31, kBlue, kWhite);
  // The rock, the wall and its towers.
  Hills(canvas, 168, 8, 191, kBlack);
  canvas.Polygon({{8, 192}, {40, 150}, {160, 150}, {200, 192}}, kBlack);
  canvas.Box(Cells(6, 15, 13, 5), kBlack);
  // Battlements four pixels wide with gaps of four, on top of the wall that starts at row 120.
  for (int x = 48; x < 152; x += 8) canvas.Box({x, 116, x + 3, 119}, kBlack);
  for (const Point tower : {Point{5, 13}, {10, 10}, {17, 12}}) {
    // The height is what is left down to cell row 20, so the towers end level with the wall
    // wherever they start.
    const Rect wall = Cells(tower.x, tower.y, 3, 20 - tower.y);
    canvas.Box(wall, kBlack);
    // The right edge is the last pixel of the wall, left + 23, so the roof reaches 16 pixels to
    // both sides of its tip.
    canvas.Polygon(
        {{wall.left - 4, wall.top}, {wall.left + 12, wall.top - 30}, {wall.right + 5, wall.top}},
        kBlack);
    for (const int y : {wall.top + 10, wall.top + 34}) {
      canvas.Line({{wall.left + 12, y}, {wall.left + 12, y + 7}}, kYellow, 2);
    }
  }
  // The gate, and its light on the road.
  canvas.Line(
      {{112, 144}, {112, 152}}, [](Point at) { return at.x % 3 && at.y % 4 ? kRed : kBlack; }, 7);
  canvas.Polygon({{105, 160}, {120, 160}, {150, 184}, {100, 184}}, Fade(156, 30, {kRed, kBlack}));
  for (const Point bat : {Point{191, 73}, {112, 66}, {176, 130}}) canvas.Sprite(bat, kBat, kBlack);
  Title(canvas, 8, "OWLKEEP", Bands(8, 16, {kYellow, kRed}), 4);
  Caption(canvas, 23, "Rooms free. Bring a candle.", kCyan);
}

void Hairpin(ScreenCanvas& canvas) {
  canvas.Box(Cells(0, 0, 32, 12), Fade(40, 32, {kCyan, kWhite}));
  canvas.Box(Cells(0, 9, 32, 3), kWhite);
  Hills(canvas, 84, 11, 95, kBlue);
  // The road bends to the right with distance.
  canvas.Box(Cells(0, 12, 32, 12), [](Point at) {
    // The box starts at row 96, so depth runs from 4 to 99. It is a divisor below and must not
    // reach zero.
    const double depth = at.y - 92;
    // Dividing by depth makes the road narrow towards the horizon. The cubic term moves its middle
    // about 74 pixels right at depth 4 and almost nowhere at the bottom.
    const double aside = std::abs(at.x - 128 - std::pow(100 - depth, 3) / 12000) / depth;
    // Stripes get shorter with distance: depths 84 to 99 give 5 and are plain, 72 to 83 give 6 and
    // are striped.
    const bool stripe = static_cast<int>(500 / depth) % 2 == 0;
    if (aside > 1.25) return Dither(at, kGreen, kBlack, stripe ? 0.25 : 0);
    if (aside > 1.1) return stripe ? kGreen : kBlack;
    return aside < 0.04 && stripe ? kWhite : kBlack;
  });
  // The car from behind.
  canvas.Box(Cells(11, 18, 10, 5), kBlack);
  canvas.Polygon({{108, 144}, {148, 144}, {160, 160}, {96, 160}}, kRed);
  canvas.Polygon({{111, 147}, {145, 147}, {153, 158}, {103, 158}}, kBlack);
  canvas.Line({{93, 165}, {162, 165}, {162, 170}, {93, 170}}, kRed, 5);
  for (const int column : {12, 18}) {
    canvas.Box({column * 8, 163, column * 8 + 15, 167}, kYellow);
    canvas.Box(Cells(column, 22, 2, 1), [](Point at) { return Dither(at, kBlack, kWhite, 0.25); });
  }
  canvas.Box(Cells(14, 21, 4, 1), kWhite);
  canvas.Text({116, 168}, "48K", SpectrumFont, kBlack);
  canvas.Box(Cells(0, 0, 32, 1),
             [](Point at) { return (at.x / 4 + at.y / 4) % 2 ? kBlack : kWhite; });
  Title(canvas, 16, "HAIRPIN", kRed, 4);
}

void Muddle(ScreenCanvas& canvas) {
  const Paint hedge = Bands(32, 32, {kCyan, kGreen, kYellow, kRed, kMagenta});
  canvas.Line({{8, 44}, {248, 44}, {248, 172}, {8, 172}, {8, 44}}, hedge, 2);
  // A wall from every inner post, either east or south, leaves no room shut off.
  for (int y = 60; y < 172; y += 16) {
    for (int x = 24; x < 248; x += 16) {
      const bool east = Noise(x, y, 2) == 0;
      canvas.Line({{x, y}, {east ? x + 16 : x, east ? y : y + 16}}, hedge, 2);
    }
  }
  canvas.Sprite({12, 48}, kMouse, kCyan);
  canvas.Sprite({236, 160}, kCheese, kMagenta);
  Title(canvas, 4, "MUDDLE", kWhite, 4);
  Caption(canvas, 23, "CHEESE 00     MICE 3     MAZE 1", kYellow);
}

void TeaBreak(ScreenCanvas& canvas) {
  const Paint wall = Bricks(kRed, kYellow);
  for (const Rect& area :
       {Cells(0, 5, 1, 17), Cells(31, 5, 1, 17), Cells(0, 21, 32, 2), Cells(0, 5, 32, 1)}) {
    canvas.Box(area, wall);
  }
  for (const Rect& ledge : {Cells(1, 10, 9, 1), Cells(14, 11, 6, 1), Cells(23, 10, 8, 1),
                            Cells(5, 16, 10, 1), Cells(19, 16, 9, 1)}) {
    // The noise depends on the column alone, so a column is green without breaks for three to
    // seven rows and the lower edge looks ragged.
    canvas.Box(ledge, [](Point at) { return at.y % 8 < 3 + Noise(at.x, 0, 5) ? kGreen : kBlack; });
    canvas.Sprite({ledge.right - 15, ledge.top - 8}, kCup, kWhite);
  }
  for (const Rect& ladder : {Cells(6, 10, 2, 6), Cells(20, 16, 2, 5)}) {
    // The rails are where x % 16 is 15 or 0, which are the outer columns of a ladder two cells
    // wide if it starts at an even cell column.
    canvas.Box(ladder,
               [](Point at) { return (at.x + 1) % 16 < 2 || at.y % 4 == 0 ? kCyan : kBlack; });
  }
  canvas.Sprite({80, 112}, kPorter, Bands(112, 8, {kYellow, kCyan}));
  canvas.Sprite({192, 70}, kTeapot, kMagenta);
  canvas.Sprite({112, 78}, kTeapot, kYellow);
  canvas.Sprite({200, 148}, kTeapot, kCyan, 2);
  canvas.Sprite({40, 158}, kTeapot, kGreen);
  Title(canvas, 8, "TEA BREAK", Bands(8, 8, {kWhite, kYellow, kYellow}), 3);
  Caption(canvas, 23, "Room 4: The Boiling Point", kWhite);
}

void LastFerry(ScreenCanvas& canvas) {
  canvas.Box(Cells(0, 0, 32, 16), Fade(24, 24, {kBlue, kMagenta, kRed}));
  // The red stripes widen downwards: none at the top, three rows in eight at row 120.
  canvas.Disc({88, 120}, 40, [](Point at) { return at.y % 8 < (at.y - 88) / 10 ? kRed : kYellow; });
  // The sea, which glitters below the sun.
  canvas.Box(Cells(0, 16, 32, 8), [](Point at) {
    // Ripples are 12 pixels long, and the inner noise shifts them from row to row so that they do
    // not line up.
    const int ripple = Noise((at.x + Noise(0, at.y, 16)) / 12, at.y, 48);
    if (at.y % 2 == 1) return kBlue;
    // Measured for the whole cell, so that yellow and black never meet in one. At row 144 a cell
    // beside the middle, at distance 4, glitters for 43 of the 48 ripple values, and one at
    // distance 36 for 11.
    const int from_sun = std::abs(at.x / 8 * 8 - 84);
    if (from_sun < 40) return from_sun < ripple - (at.y - 144) / 4 ? kYellow : kBlue;
    return ripple < 16 ? kBlack : kBlue;
  });
  // Hull, decks, funnel and mast.
  canvas.Polygon({{144, 116}, {240, 120}, {234, 136}, {156, 136}}, kBlack);
  canvas.Box(Cells(21, 13, 8, 2), kBlack);
  canvas.Box({176, 98, 215, 103}, kBlack);
  canvas.Polygon({{194, 84}, {205, 84}, {203, 98}, {192, 98}}, kBlack);
  canvas.Line({{146, 116}, {178, 80}, {178, 98}}, kBlack);
  for (int x = 171; x < 228; x += 8) canvas.Box({x, 107, x + 3, 110}, kYellow);
  for (int puff = 1; puff < 5; ++puff) {
    canvas.Disc({194 + puff * 11, 81 - puff}, 2 + puff / 2, kBlack);
  }
  for (const Point gull : {Point{24, 82}, {40, 74}, {136, 76}}) canvas.Sprite(gull, kGull, kBlack);
  canvas.Box(Cells(0, 0, 32, 4), kBlue);
  Title(canvas, 8, "LAST FERRY", kYellow, 3);
}

void TestCard(ScreenCanvas& canvas) {
  canvas.Box(ScreenCanvas::kAll,
             [](Point at) { return (at.x + 8) % 16 && (at.y + 8) % 16 ? kBlue : kWhite; });
  canvas.Disc({128, 96}, 88, kWhite);
  // Colour bars, a grey wedge and gratings.
  canvas.Box(Cells(9, 5, 14, 6),
             [](Point at) { return static_cast<Colour>(6 - (at.x - 72) / 16); });
  canvas.Box(Cells(6, 11, 20, 3), kBlack);
  canvas.Box(Cells(9, 14, 14, 2),
             [](Point at) { return Dither(at, kBlack, kWhite, (at.x - 72) / 128.0); });
  canvas.Box(Cells(9, 16, 14, 3),
             [](Point at) { return at.x >> std::min((183 - at.x) / 32, 2) & 1 ? kWhite : kBlack; });
  Title(canvas, 93, "TEST CARD", kWhite, 2);
  Title(canvas, 24, "CHANNEL 36", kBlack, 1);
  Title(canvas, 160, "TUNE ME IN", kRed, 1);
  // Cell row 20 is pixel row 160, where the last line of text stands, so the two have to move
  // together.
  canvas.Flash(Cells(11, 20, 10, 1));
}

void ZSquared(ScreenCanvas& canvas) {
  canvas.Box(Cells(0, 0, 32, 20), [](Point at) {
    constexpr Colour kGlow[] = {kBlue, kBlue, kMagenta, kRed, kYellow, kWhite, kWhite};
    // Row 79.5 is the middle of the 160 rows, which makes the upper and lower halves mirror each
    // other.
    const std::complex<double> c((at.x - 172) / 76.0, (at.y - 79.5) / 76.0);
    std::complex<double> z;
    for (int steps = 0; steps < 40; ++steps) {
      z = z * z + c;
      // The norm is the square of the distance, so points count as escaped from a distance of 16
      // on. That also keeps both logarithms below well defined.
      if (std::norm(z) < 256) continue;
      const double smooth = steps + 2 - std::log2(std::log2(std::norm(z)));
      // The lower limit of 1 keeps the logarithm from going negative, and the upper limit of 5
      // keeps band + 1 inside kGlow. A smooth value of 8 gives 4.5, halfway from yellow to white.
      const double heat = std::clamp(std::log2(std::max(smooth, 1.0)) * 1.7 - 0.6, 0.0, 5.0);
      const int band = static_cast<int>(heat);
      return Dither(at, kGlow[band], kGlow[band + 1], heat - band);
    }
    return kBlack;
  });
  Title(canvas, 166, "Z SQUARED", Bands(160, 8, {kWhite, kYellow, kRed, kMagenta}), 3);
}

void Orbs(ScreenCanvas& canvas) {
  // A chequered floor, and the shadow on it.
  canvas.Box(Cells(0, 14, 32, 10), [](Point at) {
    const double depth = at.y - 92;
    // Adding 100 keeps the sum positive. Without it, rounding towards zero would join the tiles on
    // both sides of the middle into one of double width.
    const int tile =
        static_cast<int>((at.x - 127.5) * 1.5 / depth + 100) + static_cast<int>(260 / depth);
    return tile % 2 ? kBlack : Dither(at, kBlack, kCyan, (depth - 16) / 50);
  });
  canvas.Box(ScreenCanvas::kAll, [](Point at) {
    // An ellipse 52 pixels to either side and 13 up and down, painted before the balls so that
    // they cover it.
    return std::hypot(at.x - 140, (at.y - 158) * 4) < 52 ? kBlack : kNone;
  });
  Ball(canvas, {40, 76}, 27, kBlack, kRed);
  Ball(canvas, {216, 72}, 23, kBlack, kGreen);
  Ball(canvas, {128, 108}, 50, kBlack, kCyan);
  Title(canvas, 8, "ORBS", Bands(8, 8, {kWhite, kYellow, kYellow, kRed, kMagenta}), 5);
}

void SubRosa(ScreenCanvas& canvas) {
  canvas.Box(ScreenCanvas::kAll, Fade(40, 24, {kCyan, kBlue}));
  Hills(canvas, 178, 6, 191, kBlack);
  // Seaweed.
  for (int x = 6; x < ScreenCanvas::kWidth; x += 8 + Noise(x, 0, 28)) {
    // The second argument differs from the one in the loop above, so height and spacing do not
    // depend on the same number.
    for (int y = 140 + Noise(x, 1, 24); y < 184; ++y) {
      canvas.Disc({x + static_cast<int>(3 * std::sin(y / 4.0 + x)), y}, 1, kBlack);
    }
  }
  // Hull, fin, tower, periscope, portholes and lamp.
  canvas.Line({{92, 112}, {168, 112}}, Fade(118, 26, {kMagenta, kBlue}), 21);
  canvas.Polygon({{80, 104}, {56, 92}, {56, 133}, {80, 121}}, kMagenta);
  canvas.Polygon({{116, 76}, {146, 76}, {150, 92}, {108, 92}}, kMagenta);
  canvas.Line({{136, 76}, {136, 66}, {143, 66}}, kMagenta, 1);
  for (const int x : {104, 128, 152}) canvas.Disc({x, 111}, 6, kWhite);
  // The beam weakens with distance, from a share of about 0.65 at the lamp to 0.08 at the edge of
  // the screen.
  canvas.Polygon({{192, 108}, {256, 84}, {256, 144}, {192, 118}},
                 [](Point at) { return Dither(at, kBlue, kYellow, (264 - at.x) / 110.0); });
  for (const Point fish : {Point{16, 80}, {32, 72}, {200, 72}}) canvas.Sprite(fish, kFish, kGreen);
  for (const Point bubble : {Point{44, 116}, {36, 108}, {20, 100}}) {
    canvas.Disc(bubble, 3, kWhite);
    canvas.Disc(bubble, 2, kBlue);
  }
  Title(canvas, 12, "SUB ROSA", kBlue, 3);
}

struct Design {
  std::string_view title;
  void (*draw)(ScreenCanvas&);
};

constexpr Design kDesigns[] = {
    {"Ringfall", Ringfall},  {"Owlkeep", Owlkeep},    {"Hairpin", Hairpin},
    {"Muddle", Muddle},      {"Tea Break", TeaBreak}, {"Last Ferry", LastFerry},
    {"Test Card", TestCard}, {"Z Squared", ZSquared}, {"Orbs", Orbs},
    {"Sub Rosa", SubRosa},
};

}  // namespace

SamplePicture SamplePictureTitled(std::string_view title) {
  for (const Design& design : kDesigns) {
    if (design.title != title) continue;
    ScreenCanvas canvas;
    design.draw(canvas);
    // The title comes from the table, not from the argument, so it stays valid when the caller's
    // string is gone.
    return {design.title, canvas.Bytes()};
  }
  throw std::invalid_argument("no picture: " + std::string(title));
}

}  // namespace mor
