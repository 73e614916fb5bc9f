/*
 * Holds the two fonts to rules about their shapes instead of to stored pictures. One helper walks
 * 256 codes and finds blank or repeated glyphs. Column reads a glyph from top to bottom, so that
 * side edges can be compared just as rows are for the upper and lower edges.
 */
#include "framework/display/fonts.h"

#include <gtest/gtest.h>

#include <map>

namespace mor {
namespace {

constexpr CellBits kBlank{};

// One bit for each row, the top row highest.
int Column(const CellBits& glyph, int x) {
  int bits = 0;
  // Bit 7 of a row is its leftmost pixel, hence 7 - x. A line that touches column x in the first
  // and last rows only gives 0x81.
  for (const int row : glyph) bits = bits << 1 | (row >> (7 - x) & 1);
  return bits;
}

void ExpectDistinctGlyphs(const Font& font, bool (*is_blank)(int code)) {
  std::map<CellBits, int> seen;
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(font[code] == kBlank, is_blank(code)) << code;
    if (is_blank(code)) continue;
    // emplace keeps an entry that is already there, so a repeated glyph yields the earlier code
    // and the failure names both codes.
    EXPECT_EQ(seen.emplace(font[code], code).first->second, code);
  }
}

TEST(Fonts, EveryVisibleCodeHasAGlyphOfItsOwn) {
  ExpectDistinctGlyphs(CodePageFont, [](int code) { return code == ' ' || code == 255; });
  ExpectDistinctGlyphs(SpectrumFont,
                       [](int code) { return code == ' ' || code == 128 || code > 164; });
}

TEST(Fonts, BoxLinesMeetTheirNeighbours) {
  // For the codes 179 to 218, how many lines leave the cell at each edge.
  constexpr int kFirst = 179;
  constexpr char kUp[] = "1112002202210110101122020202120021002110";
  constexpr char kDown[] = "1112212220001001101120202202001200122101";
  constexpr char kLeft[] = "0121122022121011011000022022212100001210";
  constexpr char kRight[] = "0000000000000111111212222222212112211201";
  // Indexed by the number of lines: none, single, double. Code 180, at i = 1, has digits 1, 1, 1
  // and 0, so its right edge must be empty.
  const int vertical[] = {0, CodePageFont[179][0], CodePageFont[186][0]};
  const int horizontal[] = {0, Column(CodePageFont[196], 0), Column(CodePageFont[205], 0)};
  for (int i = 0; kUp[i] != '\0'; ++i) {
    SCOPED_TRACE(kFirst + i);
    const CellBits& glyph = CodePageFont[kFirst + i];
    EXPECT_EQ(glyph.front(), vertical[kUp[i] - '0']);
    EXPECT_EQ(glyph.back(), vertical[kDown[i] - '0']);
    EXPECT_EQ(Column(glyph, 0), horizontal[kLeft[i] - '0']);
    EXPECT_EQ(Column(glyph, 7), horizontal[kRight[i] - '0']);
  }
}

TEST(Fonts, TheArrowHeadsOfEnterAndTabMeetTheirShafts) {
  EXPECT_EQ(Column(CodePageFont[12], 7), Column(CodePageFont[217], 0));
  EXPECT_EQ(Column(CodePageFont[196], 7), Column(CodePageFont[13], 0));
}

TEST(Fonts, EachBitOfABlockGraphicSetsItsQuarter) {
  EXPECT_EQ(SpectrumFont[128 + 1], (CellBits{0x0F, 0x0F, 0x0F, 0x0F, 0, 0, 0, 0}));
  EXPECT_EQ(SpectrumFont[128 + 8], (CellBits{0, 0, 0, 0, 0xF0, 0xF0, 0xF0, 0xF0}));
  // Bits 2 and 4 together fill the upper left and lower right quarters.
  EXPECT_EQ(SpectrumFont[128 + 2 + 4], (CellBits{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}));
}

}  // namespace
}  // namespace mor
