/*
 * Waits for a key and does the idle work meanwhile. WaitForKey keeps the blink and saver timers
 * for one wait and hands WaitEvent a callback to IdleWork, which blinks the FLASH cells, presents
 * the screen and sleeps. When the saver is due, IdleWork adds a saver tick, which comes back from
 * WaitEvent as Key::kNone and leads to BlankScreenForSaver. WaitForAnyKey bypasses all this and
 * reads the keyboard directly.
 */
#include "framework/desk/key_wait.h"

#include <algorithm>
#include <chrono>

#include "framework/desk/desk.h"
#include "framework/desk/interval_timer.h"
#include "framework/desk/message_line.h"

namespace mor {
namespace {

constexpr Milliseconds kBlinkInterval{500};
constexpr Tone kKeyHelpClick{.hertz = 2000, .milliseconds = 10};

struct IdleState {
  IntervalTimer blink;
  IntervalTimer saver;
  bool saver_armed = false;
  bool saver_due = false;
};

void IdleWork(Terminal& terminal, IdleState& state, IdlePhase phase) {
  FlashMap& flash_map = terminal.flash_map;
  if (state.blink.TimerDue()) flash_map.ToggleFlash(terminal.graphics);
  ShowFreeMemory(terminal);
  // An event is already in hand, so sleeping now would only delay it.
  if (phase == IdlePhase::kDelivering) return;

  // The saver waits until the FLASH cells are back in their normal state.
  state.saver_due = state.saver_armed && state.saver.IsOver() && !flash_map.FlashPhase();
  if (state.saver_due) {
    ++terminal.keys.SaverTicks;
    return;
  }
  terminal.Present();
  // The remaining time can be zero or less by now; at least 1 ms is asked for.
  terminal.devices.keyboard.WaitForInput(std::max(state.blink.RemainingTime(), Milliseconds{1}));
}

KeyWaitResult BlankScreenForSaver(Terminal& terminal) {
  terminal.graphics.ClearViewport();
  // Without a saver program the blank screen stays until a key is pressed, and that key is used
  // up. With one, the caller gets the request at once.
  if (!terminal.screen_saver.has_program) WaitForAnyKey(terminal);
  return {.screen_cleared = true, .saver_requested = terminal.screen_saver.has_program};
}

void FollowKeyHelpVariant(Terminal& terminal, Desk& desk, int help_kind) {
  const ShiftState& shift = terminal.keys.shift_state;
  // Ctrl counts 1 and Alt 2, so both together give 3; Desk::KeyHelpLine adds 1 to get the field.
  const int variant = (shift.IsDown(kAltDown) ? 2 : 0) + (shift.IsDown(kCtrlDown) ? 1 : 0);
  if (variant == desk.KeyHelpVariant()) return;
  desk.SetKeyHelpVariant(variant);
  terminal.Beep(kKeyHelpClick);
  desk.RefreshKeyHelp(help_kind);
}

Key WithShiftDigits(const KeyboardEvents& keys, Key key) {
  if (!keys.shift_state.IsDown(kShiftDown)) return key;
  for (int digit = 0; digit <= 9; ++digit) {
    // Shift turns a digit into another character, so the key is recognised by its scan code
    // instead.
    if (keys.LastScanCode == DigitScanCode(digit)) return ShiftDigit(digit);
  }
  return key;
}

}  // namespace

KeyWaitResult WaitForKey(Terminal& terminal, const KeyWaitOptions& options) {
  const int reaction_minutes = terminal.screen_saver.reaction_minutes;
  // The timers start anew with each call, so the saver's time counts from the start of this wait.
  // A reaction time of 0 minutes turns the saver off.
  IdleState state{.blink{terminal.devices.clock, kBlinkInterval},
                  .saver{terminal.devices.clock, std::chrono::minutes(reaction_minutes)},
                  .saver_armed = options.saver_allowed && reaction_minutes > 0};
  const IdleCallback idle = [&](IdlePhase phase) {
    IdleWork(terminal, state, phase);
    return false;
  };
  const EventFlags flags{.shift_groups =
                             options.desk != nullptr ? kAllShiftGroups : std::uint8_t{0}};

  Key key = Key::kNone;
  while (key == Key::kNone) {
    key = terminal.keys.WaitEvent(flags, idle);
    // Key::kNone alone is not enough: a tick without saver_due just continues the wait.
    if (key == Key::kNone && state.saver_due) return BlankScreenForSaver(terminal);
    if (options.desk != nullptr) FollowKeyHelpVariant(terminal, *options.desk, options.help_kind);
  }

  // The caller draws over cells that it takes to be in their normal state.
  if (terminal.flash_map.FlashPhase()) terminal.flash_map.ToggleFlash(terminal.graphics);
  return {.key = options.shift_digits ? WithShiftDigits(terminal.keys, key) : key};
}

void WaitForAnyKey(Terminal& terminal) {
  terminal.Present();
  Keyboard& keyboard = terminal.devices.keyboard;
  while (!keyboard.ReadKey()) keyboard.WaitForInput(std::chrono::minutes(1));
}

}  // namespace mor
