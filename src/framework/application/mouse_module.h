#pragma once

#include "framework/display/cells.h"
#include "platform/devices/devices.h"

namespace mor {

// Resets the mouse at the start of a program and releases it at the end. The programs are driven
// by the keyboard alone, so no mouse event is asked for.
class MouseModule {
 public:
  MouseModule(Mouse& mouse, Console& console) : mouse_(mouse) { MouseReset(console); }
  MouseModule(const MouseModule&) = delete;
  MouseModule& operator=(const MouseModule&) = delete;
  ~MouseModule() { MouseUnhook(); }

  void SetMouseRanges(const CellRect& cells);

  bool MousePresent = false;

 private:
  static void DefaultMouseHook(const MouseEvent& /*event*/) {}

  void MouseReset(Console& console);
  void MouseUnhook();

  Mouse& mouse_;
};

}  // namespace mor
