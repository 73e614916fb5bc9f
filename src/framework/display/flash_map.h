#pragma once

#include <array>

#include "framework/display/cells.h"
#include "platform/graphics/graphics.h"

namespace mor {

// The cells that were written with FLASH, and whether they are shown inverted just now.
class FlashMap {
 public:
  // A cell outside the screen is ignored.
  void MarkFlashCell(Cell cell, bool flash);
  bool IsMarked(Cell cell) const;
  // Follows a rectangle that scrolls up by one row.
  void ScrollFlashMarks(const CellRect& area);

  // Inverts the marked cells and gives the new phase. Leaves the whole screen as the viewport.
  bool ToggleFlash(Graphics& graphics);
  bool FlashPhase() const { return inverted_; }

 private:
  std::array<std::array<bool, kColumns>, kRows> marks_{};
  bool inverted_ = false;
};

}  // namespace mor
