#pragma once

#include "framework/desk/terminal.h"
#include "platform/devices/key.h"

namespace mor {

class Desk;

struct KeyWaitOptions {
  // With a desk the shift and lock keys are watched: a change ends the wait with
  // Key::kShiftChange, and holding Ctrl or Alt switches the desk's key help.
  Desk* desk = nullptr;
  int help_kind = 0;
  bool saver_allowed = false;
  bool shift_digits = false;  // Shift with a digit of the main row gives ShiftDigit(digit).
};

struct KeyWaitResult {
  Key key = Key::kNone;          // Key::kNone only after the screen saver.
  bool screen_cleared = false;   // The caller has to draw everything again.
  bool saver_requested = false;  // The caller is to ask for the screen-saver program.
};

// Sleeps until the next key, while FLASH cells blink and the screen saver's time runs.
KeyWaitResult WaitForKey(Terminal& terminal, const KeyWaitOptions& options = {});

// Takes the next key straight from the keyboard while the screen stands still.
void WaitForAnyKey(Terminal& terminal);

}  // namespace mor
