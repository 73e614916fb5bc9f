/*
 * Remembers which cells flash and inverts them on the screen by XOR with white, so that a second
 * toggle restores the pixels. Marking draws nothing: a cell marked during the inverted phase must
 * already look inverted, or it will flash out of step with the others.
 */
#include "framework/display/flash_map.h"

namespace mor {
namespace {

bool IsOnScreen(Cell cell) {
  return cell.column >= 1 && cell.column <= kColumns && cell.row >= 1 && cell.row <= kRows;
}

}  // namespace

void FlashMap::MarkFlashCell(Cell cell, bool flash) {
  if (IsOnScreen(cell)) marks_[cell.row - 1][cell.column - 1] = flash;
}

bool FlashMap::IsMarked(Cell cell) const {
  return IsOnScreen(cell) && marks_[cell.row - 1][cell.column - 1];
}

void FlashMap::ScrollFlashMarks(const CellRect& area) {
  for (int row = area.top; row <= area.Bottom(); ++row) {
    for (int column = area.left; column <= area.Right(); ++column) {
      // Going down the rows reads each mark before it is overwritten; the bottom row ends up
      // unmarked.
      MarkFlashCell({column, row}, row < area.Bottom() && IsMarked({column, row + 1}));
    }
  }
}

bool FlashMap::ToggleFlash(Graphics& graphics) {
  graphics.SetViewport({.clip = false});
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (!IsMarked({column, row})) continue;
      graphics.Bar(PixelsOf({column, row, 1, 1}), PcColour::kWhite, WriteMode::kXor);
    }
  }
  inverted_ = !inverted_;
  return inverted_;
}

}  // namespace mor
