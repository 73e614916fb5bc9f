/*
 * Draws shapes, text and flashing areas on a ScreenCanvas, then converts it with Bytes() to
 * Spectrum screen memory. Shown decodes bitmap and attributes back into rows of digits, so the
 * tests judge the picture after its colours have been reduced to two per cell.
 */
#include "framework/zx/screen_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mor {
namespace {

using enum Colour;
using Rows = std::vector<std::string>;

// What a Spectrum would show of an area: each pixel's colour number, and '.' for black.
Rows Shown(const ScreenCanvas& canvas, const Rect& area) {
  const ScreenBytes screen = canvas.Bytes();
  Rows rows;
  for (int y = area.top; y <= area.bottom; ++y) {
    std::string& row = rows.emplace_back();
    for (int x = area.left; x <= area.right; ++x) {
      const Attribute attribute = DecodeAttribute(screen[AttributeOffset(x / 8, y / 8)]);
      // Bit 7 is the leftmost pixel of a byte, so shifting left by x % 8 brings the wanted pixel
      // there.
      const bool ink = (screen[PixelRowOffset(y) + x / 8] << x % 8 & 0x80) != 0;
      row += ".1234567"[static_cast<int>(ink ? attribute.ink : attribute.paper)];
    }
  }
  return rows;
}

// Blue keeps 30 pixels of the cell and yellow 31. The single white pixel turns yellow, while the
// red and the empty one turn blue.
TEST(ScreenCanvas, ACellKeepsItsTwoCommonestColours) {
  ScreenCanvas canvas;
  canvas.Box(Cells(5, 9, 1, 1), kBlue);
  canvas.Box({44, 72, 47, 79}, kYellow);
  canvas.Plot({40, 72}, kWhite);
  canvas.Plot({47, 72}, kRed);
  canvas.Plot({41, 73}, kNone);
  EXPECT_EQ(Shown(canvas, {39, 72, 48, 73}), (Rows{".61116661.", ".11116666."}));
}

TEST(ScreenCanvas, ShapesAreClippedAtTheEdges) {
  ScreenCanvas canvas;
  canvas.Disc({0, 0}, 2, kRed);
  canvas.Line({{-3, 3}, {4, 3}, {7, 0}, {9, -2}}, kRed);
  // The slanted edge runs from x = 256 at y = 188 to x = 244 at y = 200, so one more column comes
  // into view with each row.
  canvas.Polygon({{256, 188}, {300, 188}, {300, 200}, {244, 200}}, kGreen);
  EXPECT_EQ(Shown(canvas, {0, 0, 7, 3}), (Rows{"222....2", "222...2.", "22...2..", "22222..."}));
  EXPECT_EQ(Shown(canvas, {252, 188, 255, 191}), (Rows{"....", "...4", "..44", ".444"}));
  // Pixels beyond column 255 must not come back at the left of the next row.
  EXPECT_EQ(Shown(canvas, {0, 189, 3, 189}), Rows{"...."});
}

TEST(ScreenCanvas, EnlargedTextHasSmoothSlopesAndSharpCorners) {
  std::array<CellBits, 256> font{};
  font['\\'] = {0b1000'0000, 0b0100'0000};
  font[200] = {0b1110'0000, 0b1000'0000, 0b1000'0000};
  ScreenCanvas canvas;
  canvas.Text({0, 0}, "\\\xC8", font, kWhite, 2);
  // Plain doubling would give "77..", "77..", "..77", "..77"; the two extra pixels fill the steps
  // of the diagonal. The corner of the second character gets no such filling.
  EXPECT_EQ(Shown(canvas, {0, 0, 3, 3}), (Rows{"77..", "777.", ".777", "..77"}));
  EXPECT_EQ(Shown(canvas, {16, 0, 19, 3}), (Rows{"7777", "7777", "77..", "77.."}));
}

TEST(ScreenCanvas, OnlyTouchedCellsFlash) {
  ScreenCanvas canvas;
  // The two pixels lie on either side of the border between columns 1 and 2.
  canvas.Flash({15, 16, 16, 16});
  const ScreenBytes screen = canvas.Bytes();
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(DecodeAttribute(screen[AttributeOffset(column, 2)]).flash,
              column == 1 || column == 2);
  }
}

}  // namespace
}  // namespace mor
