/*
 * Checks drawing by the pixels it leaves. One test compares small pictures written as text, one
 * draws the same shapes clipped and unclipped and compares the results, and one gives those shapes
 * the extremes of int. DrawEverything serves the last two, so a shape added there is tried for
 * both. Shapes are placed relative to the viewport's corner, while Pixel reads by screen position.
 */
#include "platform/graphics/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace mor {
namespace {

using enum PcColour;
using Art = std::vector<std::string>;

// The top left corner of the screen, a hexadecimal digit for each pixel and a dot for black.
Art Corner(const Graphics& graphics, const Art& size) {
  Art art = size;
  for (int y = 0; y < std::ssize(art); ++y) {
    for (int x = 0; x < std::ssize(art[y]); ++x) {
      art[y][x] = ".123456789ABCDEF"[static_cast<int>(graphics.Pixel({x, y}))];
    }
  }
  return art;
}

TEST(Graphics, DrawsEachShapeToThePixel) {
  const struct {
    const char* what;
    std::function<void(Graphics&)> draw;
    Art art;
  } cases[] = {
      {"exclusive-or reaches each pixel of an outline once",
       [](Graphics& g) {
         g.Bar({2, 1, 4, 3}, kBlue);
         // White over blue gives 15 xor 1 = 14, an E. A corner drawn with both of its sides would
         // be inverted twice and lose its F.
         g.Rectangle({0, 0, 3, 2}, kWhite, WriteMode::kXor);
         // The left and right edges are one column here; drawing both would cancel it.
         g.Rectangle({6, 0, 6, 2}, kWhite, WriteMode::kXor);
         g.Bar({4, 3, 5, 3}, kCyan, WriteMode::kXor);
       },
       {"FFFF..F.", "F.1E1.F.", "FFEE1.F.", "..1123.."}},
      {"lines take the nearest pixels, from either end",
       [](Graphics& g) {
         g.Line({5, 2}, {0, 0}, kBlue);
         g.Line({6, 3}, {7, 0}, kGreen);
         g.Line({0, 3}, {0, 3}, kCyan);
         // The middle of this line lies exactly between two rows. The two lines cancel only if
         // both directions settle that tie alike, so the picture shows nothing of them.
         g.Line({1, 2}, {3, 3}, kRed, WriteMode::kXor);
         g.Line({3, 3}, {1, 2}, kRed, WriteMode::kXor);
       },
       {"11.....2", "..11...2", "....112.", "3.....2."}},
      {"a pattern starts with its line and repeats",
       [](Graphics& g) {
         g.Bar({0, 0, 3, 0}, kBlue);
         // 0xB001 is 1011 0000 0000 0001, taken from the highest bit at x = 1: red at 1, 3, 4 and
         // 16, then again from 17. The clear bit at 2 leaves the blue.
         g.PatternLine({1, 0}, 19, 0xB001, kRed);
       },
       {"14144...........44.4.."}},
      {"no colour leaves the pixels alone",
       [](Graphics& g) {
         g.Bar({0, 0, 7, 1}, kBlue);
         g.Bar({0, 0, 7, 1}, kNone);
         g.PaintCell({0, 0}, {0xC1, 0x20}, kRed, kNone);
       },
       {"44111114", "11411111"}},
      {"a concave polygon is closed, and filled with a pattern fixed to the screen",
       [](Graphics& g) {
         g.Bar({0, 0, 9, 5}, kBlue);
         g.SetViewport({.area = {1, 0, 20, 20}});
         const Point points[] = {{0, 0}, {4, 2}, {8, 0}, {8, 5}, {0, 5}};
         // Pattern bits count from the edge of the screen: 0xAA in row 3 sets the even columns 2
         // to 8, although the viewport starts at 1. Clear bits paint black.
         g.FillPolygon(points, {kRed, {0xFF, 0xFF, 0xFF, 0xAA, 0x55}}, kWhite);
       },
       {"1F111111FF", "1FFF11FF4F", "1F44FF444F", "1F4.4.4.4F", "1F.4.4.4.F", "1FFFFFFFFF"}},
      {"an image moves pixels, and is black beyond the screen",
       [](Graphics& g) {
         g.Bar({0, 0, 5, 2}, kBlue);
         g.Bar({0, 0, 0, 0}, kRed);
         g.PutImage({2, 1}, g.GetImage({-1, 0, 1, 1}));
       },
       {"411111", "11.411", "11.111"}},
      {"a viewport is cleared within its edges, even one that does not clip",
       [](Graphics& g) {
         g.SetViewport({.area = {1, 1, 2, 1}, .clip = false});
         g.Bar({-1, -1, 2, 1}, kBlue);
         g.ClearViewport();
       },
       {"1111.", "1..1.", "1111."}},
  };
  for (const auto& [what, draw, art] : cases) {
    Graphics graphics;
    draw(graphics);
    EXPECT_EQ(Corner(graphics, art), art) << what;
  }
}

void DrawEverything(Graphics& graphics, Point a, Point b) {
  const Point triangle[] = {a, b, {a.x, b.y}};
  const Rect area{a.x, a.y, b.x, b.y};
  graphics.Bar(area, kBlue);
  // No pattern here: one fixed to the screen would fall differently at the origins 100 and 50, and
  // the clipping test would fail.
  graphics.FillPolygon(triangle, {kGreen}, kCyan);
  graphics.Rectangle(area, kRed, WriteMode::kXor);
  graphics.Line({a.x, b.y}, {b.x, a.y}, kMagenta);
  graphics.PatternLine({a.x, 3}, b.x, 0xD431, kBrown);
  graphics.PaintCell(a, {1, 2, 3, 4, 5, 6, 7, 0xF8}, kYellow, kDarkGrey);
  graphics.PutImage(b, {.width = 2, .height = 2, .pixels = {kWhite, kRed, kBlue, kLightRed}});
}

TEST(Graphics, ClippingOnlyLeavesPixelsOut) {
  constexpr Point kFrom{-3, -5};
  constexpr Point kTo{29, 19};
  Graphics whole;
  // Without clipping the area only sets the origin. From 100,100 the shapes, which span -3,-5 to
  // 30,20, lie wholly on the screen.
  whole.SetViewport({.area = {100, 100, 100, 100}, .clip = false});
  DrawEverything(whole, kFrom, kTo);

  // In the middle, and over two corners of the screen.
  for (const Rect area : {Rect{50, 60, 79, 79}, Rect{-2, -1, 40, 40}, Rect{625, 470, 700, 700}}) {
    Graphics clipped;
    clipped.SetViewport({.area = area});
    DrawEverything(clipped, kFrom, kTo);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool inside = x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
        const Point twin{x - area.left + 100, y - area.top + 100};
        ASSERT_EQ(clipped.Pixel({x, y}), inside ? whole.Pixel(twin) : kBlack) << x << "," << y;
      }
    }
  }
}

TEST(Graphics, TakesAnyCoordinates) {
  Graphics graphics;
  // The ends are 2^32 - 1 apart on each axis, more than an int holds. The visible part is the
  // diagonal x = y, one pixel for each row.
  graphics.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, kBlue);
  EXPECT_EQ(graphics.Pixel({479, 479}), kBlue);
  EXPECT_EQ(std::ranges::count(graphics.Pixels(), kBlue), kScreenHeight);

  const Point corners[] = {
      {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, 0}, {639, 479}};
  for (const Point origin : corners) {
    graphics.SetViewport({.area = {origin.x, origin.y, INT_MAX, INT_MAX}, .clip = origin.x > 0});
    graphics.ClearViewport();
    for (const Point a : corners) {
      for (const Point b : corners) {
        DrawEverything(graphics, a, b);
        const Rect area{a.x, a.y, b.x, b.y};
        // Reversed corners and single points come by here too, as a and b take each pair in both
        // orders.
        EXPECT_EQ(graphics.GetImage(area).pixels.size(), Graphics::ImageSize(area));
      }
    }
  }
}

}  // namespace
}  // namespace mor
