/*
 * Turns pixels back into text by matching the bit pattern of a character cell against a table of
 * the glyphs in both fonts. ReadCell does this for one cell and finds its two colours on the way;
 * the other functions walk over cells and tidy up the text. The table is built at the first read
 * and kept for later ones.
 */
#include "support/screen_reader.h"

#include <algorithm>
#include <map>

#include "framework/desk/message_line.h"
#include "framework/display/fonts.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

struct Reading {
  char character;
  InkAndPaper colours;
};

// Where two glyphs are alike, the plain ASCII one wins.
std::map<CellBits, char> KnownGlyphs() {
  std::map<CellBits, char> glyphs;
  // emplace keeps an entry that is already there, so the order of the loops settles ties: codes 32
  // to 126 of both fonts go in before the full range.
  for (const auto& [first, last] : {std::pair{32, 126}, std::pair{0, 255}}) {
    for (const Font* font : {&CodePageFont, &SpectrumFont}) {
      for (int code = first; code <= last; ++code) glyphs.emplace((*font)[code], code);
    }
  }
  return glyphs;
}

Reading ReadCell(const Graphics& graphics, Cell cell) {
  static const std::map<CellBits, char> glyphs = KnownGlyphs();
  const Point corner = CornerOf(cell);

  // Most glyphs leave their bottom right pixel to the paper.
  const PcColour paper = graphics.Pixel({corner.x + kCellSize - 1, corner.y + kCellSize - 1});
  PcColour ink = paper;
  CellBits bits{};
  for (int pixel = 0; pixel < kCellSize * kCellSize; ++pixel) {
    const int x = pixel % kCellSize;
    const int y = pixel / kCellSize;
    const PcColour colour = graphics.Pixel({corner.x + x, corner.y + y});
    if (colour == paper) continue;
    ink = colour;
    // The leftmost pixel is the top bit: x = 0 sets 0x80 and x = 3 sets 0x10.
    bits[y] |= 0x80 >> x;
  }

  if (glyphs.contains(bits)) return {glyphs.at(bits), {ink, paper}};
  // The corner pixel may have belonged to the glyph, which swaps ink and paper. So the second try
  // inverts the rows, 0xF0 becoming 0x0F, and returns the colours the other way round.
  for (std::uint8_t& row : bits) row = ~row;
  return {glyphs.contains(bits) ? glyphs.at(bits) : kUnreadable, {paper, ink}};
}

}  // namespace

std::string ScreenText(const Graphics& graphics, Cell start, int width) {
  std::string text;
  // The untrimmed text counts the cells read so far, so blanks may only be trimmed after the loop.
  for (Cell cell = start; cell.column <= kColumns && LengthOf(text) < width; ++cell.column) {
    text += ReadCell(graphics, cell).character;
  }
  TrimRight(text);
  return text;
}

std::vector<std::string> ScreenLines(const Graphics& graphics, const CellRect& area) {
  std::vector<std::string> lines;
  // Rows count from 1 within the area, and blank rows stay as empty strings, so lines[0] is always
  // the top row.
  for (int row = 1; row <= area.height; ++row) {
    lines.push_back(ScreenText(graphics, area.At({1, row}), area.width));
  }
  return lines;
}

std::string ScreenPage(const Graphics& graphics, const CellRect& area) {
  std::string page;
  for (const std::string& line : ScreenLines(graphics, area)) page += line + '\n';
  return page;
}

std::string MessageText(const Graphics& graphics) {
  std::string text = ScreenText(graphics, {1, kRows}, kMessageWidth);
  TrimLeft(text);
  return text;
}

InkAndPaper ScreenColours(const Graphics& graphics, Cell cell) {
  return ReadCell(graphics, cell).colours;
}

}  // namespace mor
