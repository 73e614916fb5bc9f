/*
 * Draws one varied Spectrum screen at full, double and half size and compares the whole PC screen,
 * pixel by pixel, with a simple model. The model works out bitmap addresses, colours and the
 * thinning at half size on its own, so an error in the drawing code isn't repeated here.
 * ExpectScreen also catches stray writes, because the fixture first fills the screen with one
 * colour.
 */
#include "framework/zx/screen_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

namespace mor {
namespace {

// The address lines of the video chip, in place of the drawing code's arithmetic.
int ByteOf(int x, int y) { return (y & 0xC0) << 5 | (y & 0x07) << 8 | (y & 0x38) << 2 | x >> 3; }

// Every attribute, and cells with every number of set pixels from 0 to 64.
ScreenBytes VariedScreen() {
  ScreenBytes screen{};
  // The fixed seed gives the same picture on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int cell = 0; cell < kAttributesSize; ++cell) {
    // As 37 is odd, 256 cells in a row get 256 different attributes.
    screen[kBitmapSize + cell] = cell * 37 % 256;
    std::array<bool, 64> set{};
    std::fill_n(set.begin(), cell % 65, true);
    std::ranges::shuffle(set, random);
    for (int i = 0; i < 64; ++i) {
      screen[ByteOf(cell % 32 * 8, cell / 32 * 8 + i / 8)] |= set[i] << i % 8;
    }
  }
  return screen;
}

class ScreenDrawing : public testing::Test {
 protected:
  // Neither border colour used below equals this one, so a border that is too wide or too narrow
  // shows up.
  ScreenDrawing() { graphics_.Bar(kWholeScreen, kUntouched); }

  bool IsSet(int x, int y) const { return (screen_[ByteOf(x, y)] << x % 8 & 0x80) != 0; }

  int CountSet(int left, int top, int size) const {
    int count = 0;
    for (int i = 0; i < size * size; ++i) count += IsSet(left + i % size, top + i / size);
    return count;
  }

  bool IsSetAtHalfSize(int x, int y) const {
    // The more pixels a cell has set, the more a 2x2 group needs to be drawn, so thin lines
    // survive in sparse cells and small gaps in full ones. With 32 set pixels in the cell, a group
    // with two set is drawn only if its top left pixel is one of them. The coordinates must be
    // even, or the group would straddle two output pixels.
    const int in_cell = CountSet(x & ~7, y & ~7, 8);
    const int in_group = CountSet(x, y, 2);
    if (in_cell <= 19) return in_group >= 1;
    if (in_cell <= 29) return in_group >= 2;
    if (in_cell <= 34) return in_group >= (IsSet(x, y) ? 2 : 3);
    return in_group >= (in_cell <= 44 ? 3 : 4);
  }

  // The Spectrum's colour bits are green, red, blue; the PC's are red, green, blue.
  PcColour ColourAt(int x, int y, bool set) const {
    const int attribute = screen_[kBitmapSize + y / 8 * 32 + x / 8];
    const int colour = set ? attribute : attribute >> 3;
    // Attribute 0x42 has bright red ink: colour 2 moves to bit 2 and gives 4, and the bright bit
    // 0x40 becomes 8, together 12. The flash bit has no influence.
    return static_cast<PcColour>((colour & 1) | (colour & 2) << 1 | (colour & 4) >> 1 |
                                 (attribute & 0x40) >> 3);
  }

  // The picture, the border around it up to the edges of the viewport, and nothing else.
  void ExpectScreen(const Rect& picture, PcColour border,
                    const std::function<PcColour(int, int)>& model) const {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const auto within = [=](const Rect& area) {
          return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
        };
        // The viewport is tested first because the picture lies inside it and overrides the border
        // colour.
        PcColour expected = within(graphics_.GetViewport().area) ? border : kUntouched;
        if (within(picture)) expected = model(x - picture.left, y - picture.top);
        ASSERT_EQ(graphics_.Pixel({x, y}), expected) << x << "," << y;
      }
    }
  }

  static constexpr PcColour kUntouched = PcColour::kLightCyan;
  const ScreenBytes screen_ = VariedScreen();
  Graphics graphics_;
};

TEST_F(ScreenDrawing, FullSizeInAWindow) {
  // The position is relative to the viewport: 101 + 8 = 109 and 50 + 8 = 58. Column 109 isn't a
  // multiple of 8, so the picture's bytes don't line up with those of the PC screen.
  graphics_.SetViewport({.area = {101, 50, 372, 257}});
  DrawSpectrumScreen(graphics_, screen_, {8, 8}, 1, Colour::kRed);
  ExpectScreen({109, 58, 364, 249}, PcColour::kRed,
               [&](int x, int y) { return ColourAt(x, y, IsSet(x, y)); });
}

TEST_F(ScreenDrawing, DoubleSizeOnTheWholeScreen) {
  DrawSpectrumScreen(graphics_, screen_, {63, 47}, 2, Colour::kWhite);
  ExpectScreen({63, 47, 574, 430}, PcColour::kLightGrey,
               [&](int x, int y) { return ColourAt(x / 2, y / 2, IsSet(x / 2, y / 2)); });
}

TEST_F(ScreenDrawing, HalfSizeWithoutABorder) {
  DrawScreenScaled(graphics_, screen_, {131, 97});
  // Passing kUntouched as the border demands that nothing around the 128 by 96 pixels has changed.
  ExpectScreen({131, 97, 258, 192}, kUntouched,
               [&](int x, int y) { return ColourAt(2 * x, 2 * y, IsSetAtHalfSize(2 * x, 2 * y)); });
}

TEST(Attribute, SurvivesDecodingAndEncoding) {
  // 0x96 is 1 0 010 110 in binary: flash on, bright off, paper 2 and ink 6.
  EXPECT_EQ(DecodeAttribute(0x96), (Attribute{Colour::kYellow, Colour::kRed, false, true}));
  for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(EncodeAttribute(DecodeAttribute(byte)), byte);
}

}  // namespace
}  // namespace mor
