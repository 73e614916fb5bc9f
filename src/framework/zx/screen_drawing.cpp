/*
 * Paints a Spectrum picture cell by cell. CellAt gathers a cell's eight scattered bitmap bytes and
 * its two colours, and DrawCells hands the result to a painter for full, double or half size. The
 * half-size painter first picks a reduction pattern by how full the cell is. Nothing is kept
 * between calls.
 */
#include "framework/zx/screen_drawing.h"

#include <algorithm>
#include <bit>

namespace mor {
namespace {

constexpr int kHalfCell = kCellSize / 2;

// The most set pixels that a cell of each density class has.
constexpr std::array<int, ReductionPatterns.size()> DensityThresholds{19, 29, 34, 44, 64};

struct Cell {
  CellBits bits{};
  PcColour ink = PcColour::kNone;
  PcColour paper = PcColour::kNone;
};

Cell CellAt(SpectrumScreen screen, int column, int row) {
  const Attribute attribute = DecodeAttribute(screen[AttributeOffset(column, row)]);
  Cell cell{.ink = ToPcColour(attribute.ink, attribute.bright),
            .paper = ToPcColour(attribute.paper, attribute.bright)};
  for (int y = 0; y < kCellSize; ++y) {
    cell.bits[y] = screen[PixelRowOffset(row * kCellSize + y) + column];
  }
  return cell;
}

void DrawFullSize(Graphics& graphics, const Cell& cell, Point at) {
  graphics.PaintCell(at, cell.bits, cell.ink, cell.paper);
}

// Each quarter of the cell fills a cell of its own.
void DrawDoubleSize(Graphics& graphics, const Cell& cell, Point at) {
  for (int half = 0; half < 2; ++half) {
    CellBits left{};
    CellBits right{};
    for (int y = 0; y < kCellSize; ++y) {
      // Halving y uses each source row twice: in the lower half, y = 5 reads row 4 + 2 = 6.
      const std::uint16_t line = ExpandPixelByte(cell.bits[half * kHalfCell + y / 2], 2);
      left[y] = line >> 8;
      right[y] = line & 0xFF;
    }
    const int top = at.y + half * kCellSize;
    graphics.PaintCell({at.x, top}, left, cell.ink, cell.paper);
    graphics.PaintCell({at.x + kCellSize, top}, right, cell.ink, cell.paper);
  }
}

void DrawHalfSize(Graphics& graphics, const Cell& cell, Point at) {
  // The paper goes down first, since the lines after it bring only the ink.
  graphics.Bar({at.x, at.y, at.x + kHalfCell - 1, at.y + kHalfCell - 1}, cell.paper);
  const ReductionPattern& pattern = ReductionPatterns[PixelDensityClass(cell.bits)];
  for (int y = 0; y < kHalfCell; ++y) {
    const std::uint16_t line = ReducePixelRows(cell.bits[2 * y], cell.bits[2 * y + 1], pattern);
    graphics.PatternLine({at.x, at.y + y}, kHalfCell, line, cell.ink);
  }
}

using DrawCell = void(Graphics&, const Cell&, Point);

void DrawCells(Graphics& graphics, SpectrumScreen screen, Point corner, int size, DrawCell& draw) {
  for (int row = 0; row < kSpectrumRows; ++row) {
    for (int column = 0; column < kSpectrumColumns; ++column) {
      draw(graphics, CellAt(screen, column, row),
           {corner.x + column * size, corner.y + row * size});
    }
  }
}

}  // namespace

void DrawSpectrumScreen(Graphics& graphics, SpectrumScreen screen, Point corner, int zoom,
                        Colour border) {
  // The bar covers the picture's area too, so it must come before the cells.
  graphics.Bar(kWholeScreen, ToPcColour(border, false));
  DrawCells(graphics, screen, corner, zoom * kCellSize, zoom == 1 ? DrawFullSize : DrawDoubleSize);
}

void DrawScreenScaled(Graphics& graphics, SpectrumScreen screen, Point corner) {
  DrawCells(graphics, screen, corner, kHalfCell, DrawHalfSize);
}

std::uint16_t ExpandPixelByte(std::uint8_t pixels, int zoom) {
  if (zoom == 1) return pixels * 0x0101;
  std::uint16_t line = 0;
  // Bit n becomes bits 2n and 2n + 1: 0x81 gives 0xC003.
  for (int bit = 0; bit < 8; ++bit) line |= (pixels >> bit & 1) * 0b11 << 2 * bit;
  return line;
}

int PixelDensityClass(const CellBits& cell) {
  // The class is the number of limits exceeded: 35 pixels exceed 19, 29 and 34, which gives 3.
  // Even a full cell does not exceed 64, so the index stays within 0 to 4.
  const int set_pixels = std::popcount(std::bit_cast<std::uint64_t>(cell));
  return static_cast<int>(
      std::ranges::count_if(DensityThresholds, [=](int most) { return set_pixels > most; }));
}

std::uint16_t ReducePixelRows(std::uint8_t upper, std::uint8_t lower,
                              const ReductionPattern& pattern) {
  int pixels = 0;
  for (int shift = 6; shift >= 0; shift -= 2) {
    // Pairs are taken from the left. With 0xC0 above 0x00 the first index is 12, which sets a
    // pixel in the first pattern but not in the fourth.
    pixels = pixels << 1 | pattern[(upper >> shift & 0b11) << 2 | (lower >> shift & 0b11)];
  }
  return pixels * 0x1111;
}

}  // namespace mor
