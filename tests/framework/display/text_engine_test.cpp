/*
 * Draws single cells on an emulated screen and reads the pixels back, so glyph choice, colours and
 * scrolling are judged by what is visible. The fixture joins a screen, a map of flashing cells and
 * an engine that works on both. A last test follows the palette from saving through changing to
 * restoring.
 */
#include "framework/display/text_engine.h"

#include <gtest/gtest.h>

#include "framework/display/fonts.h"
#include "framework/display/palette.h"
#include "support/screen_reader.h"

namespace mor {
namespace {

// The last four rows are not symmetrical, so a mirrored glyph would not pass for this one.
constexpr CellBits kPattern{0x81, 0x42, 0x24, 0x18, 1, 2, 3, 4};

class TextEngineTest : public testing::Test {
 protected:
  // Rebuilds the glyph rows from the pixels that have the ink colour; a pixel of another colour
  // counts as paper.
  CellBits BitsAt(Cell cell, PcColour ink) const {
    const Point corner = CornerOf(cell);
    CellBits bits{};
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) {
        if (graphics.Pixel({corner.x + x, corner.y + y}) == ink) bits[y] |= 0x80 >> x;
      }
    }
    return bits;
  }

  Graphics graphics;
  FlashMap flash_map;
  // Declared last because it is constructed from the two members above.
  TextEngine engine{graphics, flash_map};
};

TEST_F(TextEngineTest, TakesGlyphsFromASnapshotOnlyWhereItsPointersLieInTheRam) {
  struct Case {
    int pointer_offset, pointer, code;
    bool use_udgs;
    CellBits expected;
  };
  // The pattern fills addresses 65528 to 65535, the end of the RAM. A character's glyph lies at
  // pointer + 8 * code, and a user-defined one at pointer + 8 * (code - 144), so 65520 with code
  // 145 gives 65528. One byte further, the glyph would run past 65535. Pointer 15360 puts 'A' at
  // 15880, below the RAM, which starts at 16384.
  const Case cases[] = {
      {kCharsOffset, 65528 - 8 * 'A', 'A', false, kPattern},
      {kCharsOffset, 65528 - 8 * ' ', ' ', false, kPattern},
      {kCharsOffset, 65529 - 8 * 'A', 'A', false, SpectrumFont['A']},
      {kCharsOffset, 15360, 'A', false, SpectrumFont['A']},
      {kCharsOffset, 65528 - 8 * 129, 129, false, SpectrumFont[129]},
      {kUdgOffset, 65528 - 8, 145, true, kPattern},
      {kUdgOffset, 65528 - 8, 145, false, SpectrumFont[145]},
      {kUdgOffset, 65530, 144, true, {}},
      {kUdgOffset, 0, 200, true, CodePageFont['#']},  // A keyword leaves the cell as it was.
  };
  for (const Case& test : cases) {
    std::array<std::uint8_t, kRamSize> ram{};
    std::ranges::copy(kPattern, ram.end() - kCellSize);
    // The pointer is stored low byte first.
    ram[test.pointer_offset] = test.pointer & 0xFF;
    ram[test.pointer_offset + 1] = test.pointer >> 8;
    const SnapshotUdgsScope udgs(engine, test.use_udgs);
    // The '#' shows through if the second call draws nothing, which tells an untouched cell from
    // one drawn blank.
    engine.DrawGlyph({3, 2}, '#', {}, {});
    engine.DrawGlyph({3, 2}, static_cast<char>(test.code), {}, {.snapshot = ram});
    EXPECT_EQ(BitsAt({3, 2}, PcColour::kBlack), test.expected) << test.code << " " << test.pointer;
  }
}

TEST_F(TextEngineTest, PaintsInSpectrumColoursAndCanLeaveThePaper) {
  using enum PcColour;
  // Inverse swaps the default white paper with the red ink, and bright then lightens both. Mono
  // ignores the red altogether. Without a paper colour the green backdrop must remain.
  const std::pair<WindowColours, InkAndPaper> cases[] = {
      {{.ink = Colour::kRed, .paper = Colour::kYellow}, {kRed, kBrown}},
      {{.ink = Colour::kRed, .bright = true, .inverse = true}, {kWhite, kLightRed}},
      {{.ink = Colour::kRed, .mono = true}, {kWhite, kBlack}},
      {{.ink = Colour::kBlue, .paper = Colour::kNone}, {kBlue, kGreen}},
  };
  for (const auto& [colours, expected] : cases) {
    graphics.Bar(kWholeScreen, kGreen);
    engine.DrawGlyph({80, 60}, 'x', colours, {});
    EXPECT_EQ(ScreenColours(graphics, {80, 60}), expected);
  }
}

TEST_F(TextEngineTest, ScrollingMovesGlyphsAndFlashMarksInsideTheRectangleOnly) {
  for (int row = 1; row <= 4; ++row) {
    for (const int column : {1, 2}) {
      engine.DrawGlyph({column, row}, static_cast<char>('0' + row), {.flash = row == 3}, {});
    }
  }
  // The rectangle is column 2, rows 2 and 3. The 3 moves up together with its flash mark, and row
  // 3 is cleared to blue, while column 1 and rows 1 and 4 stay.
  engine.ScrollCellRect({2, 2, 1, 2}, {.paper = Colour::kBlue});
  EXPECT_EQ(ScreenPage(graphics, {1, 1, 2, 4}), "11\n23\n3\n44\n");
  EXPECT_EQ(ScreenColours(graphics, {2, 3}).paper, PcColour::kBlue);
  EXPECT_TRUE(flash_map.IsMarked({2, 2}));
  EXPECT_FALSE(flash_map.IsMarked({2, 3}));
  EXPECT_TRUE(flash_map.IsMarked({1, 3}));
}

TEST(Palette, TakesTheSpectrumsShadesAndGivesTheOldOnesBack) {
  Graphics graphics;
  // A colour reaches its shade in two steps, through its palette register to a DAC register, so a
  // change to either shows here.
  const auto shade = [&](PcColour colour) {
    return graphics.DacRegister(graphics.PaletteRegister(colour));
  };
  const DacColour brown = shade(PcColour::kBrown);
  const SavedPalette saved = SaveVgaPalette(graphics);

  SetSpectrumColours(graphics);
  EXPECT_EQ(shade(PcColour::kBrown), (DacColour{52, 52, 0}));
  EXPECT_EQ(shade(PcColour::kRed), (DacColour{55, 0, 0}));
  EXPECT_EQ(shade(PcColour::kLightCyan), (DacColour{0, 63, 63}));
  // Dark grey takes the place of bright black, which on the Spectrum is as dark as plain black.
  EXPECT_EQ(shade(PcColour::kDarkGrey), (DacColour{0, 0, 0}));

  RestoreVgaPalette(graphics, saved);
  EXPECT_EQ(shade(PcColour::kBrown), brown);
}

}  // namespace
}  // namespace mor
