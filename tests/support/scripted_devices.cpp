/*
 * Plays a scripted user to a program through its device interfaces. WaitForInput takes one step
 * from the script and turns it into waiting keys, a shift state, passed time or a call; ReadKey
 * and ShiftFlags then answer from what it left.
 */
#include "support/scripted_devices.h"

#include <algorithm>

#include "platform/dos/bytes.h"

namespace mor {
namespace {

// ShiftDigit(n) in a script stands for the real thing: Shift held, and the key of that digit.
std::optional<int> ShiftedDigit(Key key) {
  for (int digit = 0; digit <= 9; ++digit) {
    if (key == ShiftDigit(digit)) return digit;
  }
  return std::nullopt;
}

Keystroke StrokeOf(Key key) {
  if (const std::optional<int> digit = ShiftedDigit(key)) {
    // The string is indexed by the digit: 0 gives ")" and 1 gives "!".
    return {CodeOf(")!@#$%^&*("[*digit]), DigitScanCode(*digit)};
  }
  return {CodeOf(KeyChar(key)), static_cast<std::uint8_t>(KeyCode(key) >> 8)};
}

}  // namespace

std::optional<GraphicsError> ScriptedDevices::Open(const std::string& /*title*/) {
  display_open = !graphics_error;
  return graphics_error;
}

std::optional<Keystroke> ScriptedDevices::ReadKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return StrokeOf(key);
}

std::uint8_t ScriptedDevices::ShiftFlags() {
  // This looks at the next key without taking it, so the flags must be asked for before ReadKey
  // removes that key.
  const bool shifted = !keys_.empty() && ShiftedDigit(keys_.front());
  return shift_flags_ | (shifted ? kLeftShiftDown : 0);
}

void ScriptedDevices::WaitForInput(Milliseconds limit) {
  ++waits;
  // Keys still waiting end the wait at once, with no step taken.
  if (!keys_.empty()) return;
  if (steps_.empty()) {
    ran_out_of_keys = true;
    throw OutOfKeys{};
  }

  // The step is moved out first, because the branches below may put new steps at the front.
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  if (const auto* burst = std::get_if<Burst>(&step.action)) {
    keys_.assign(burst->keys.begin(), burst->keys.end());
  } else if (const auto* text = std::get_if<std::string>(&step.action)) {
    // The text becomes one step for each character, ahead of the rest: "ab" takes one wait to
    // unfold and one for each letter.
    steps_.insert(steps_.begin(), text->begin(), text->end());
  } else if (const auto* hold = std::get_if<Hold>(&step.action)) {
    shift_flags_ = hold->shift_flags;
  } else if (const auto* pause = std::get_if<Milliseconds>(&step.action)) {
    time_ += std::min(*pause, limit);
    // A pause of 500 with a limit of 200 advances the clock by 200 and leaves 300 for the next
    // wait.
    if (*pause > limit) steps_.emplace_front(*pause - limit);
  } else {
    std::get<Look>(step.action)();
  }
}

std::optional<int> ScriptedDevices::Reset() {
  ++mouse_resets;
  return mouse_buttons;
}

}  // namespace mor
