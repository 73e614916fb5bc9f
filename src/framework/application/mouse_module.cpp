#include "framework/application/mouse_module.h"

#include "framework/application/saved_screen.h"

namespace mor {

void MouseModule::MouseReset(Console& console) {
  const TextMode mode = console.State().mode;
  if (mode == TextMode::kBlackWhite40) SetTextMode(console, TextMode::kBlackWhite80);
  if (mode == TextMode::kColour40) SetTextMode(console, TextMode::kColour80);

  MousePresent = mouse_.Reset().has_value();
  if (MousePresent) mouse_.SetHandler(/*event_mask=*/0, DefaultMouseHook);
  const ConsoleState screen = console.State();
  SetMouseRanges({1, 1, screen.columns, screen.rows});
}

void MouseModule::SetMouseRanges(const CellRect& cells) {
  if (!MousePresent) return;
  const Point first = CornerOf({cells.left, cells.top});
  const Point last = CornerOf({cells.Right(), cells.Bottom()});
  mouse_.SetRange({first.x, first.y, last.x, last.y});
}

void MouseModule::MouseUnhook() {
  if (!MousePresent) return;
  mouse_.HideCursor();
  mouse_.Reset();
}

}  // namespace mor
