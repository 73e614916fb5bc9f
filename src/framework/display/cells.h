#pragma once

#include "platform/graphics/graphics.h"

namespace mor {

inline constexpr int kColumns = kScreenWidth / kCellSize;
inline constexpr int kRows = kScreenHeight / kCellSize;

// A character cell. Columns and rows count from 1.
struct Cell {
  int column = 1;
  int row = 1;

  bool operator==(const Cell&) const = default;
};

struct CellRect {
  int left = 1;
  int top = 1;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width - 1; }
  constexpr int Bottom() const { return top + height - 1; }

  // The screen cell of a cell that is counted from this rectangle's corner.
  constexpr Cell At(Cell inside) const { return {left + inside.column - 1, top + inside.row - 1}; }
  constexpr CellRect Grown(int cells) const {
    return {left - cells, top - cells, width + 2 * cells, height + 2 * cells};
  }
};

constexpr Point CornerOf(Cell cell) {
  return {(cell.column - 1) * kCellSize, (cell.row - 1) * kCellSize};
}

constexpr Rect PixelsOf(const CellRect& cells) {
  const Point corner = CornerOf({cells.left, cells.top});
  return {corner.x, corner.y, cells.Right() * kCellSize - 1, cells.Bottom() * kCellSize - 1};
}

}  // namespace mor
