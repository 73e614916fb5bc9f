#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/devices/devices.h"

namespace mor {

// From now on the shift byte is this.
struct Hold {
  std::uint8_t shift_flags;
};

// Keys that arrive all at once, so that the later ones are waiting while the program works.
struct Burst {
  std::vector<Key> keys;
};

// Runs while the program waits, to look at the screen or to change the world.
using Look = std::function<void()>;

// What the user does next: presses a key, types a text, pauses for a time, or one of the above.
struct Step {
  Step(Key key) : action(Burst{{key}}) {}
  Step(char character) : Step(CharKey(character)) {}
  Step(const char* text) : action(std::string(text)) {}
  Step(std::string text) : action(std::move(text)) {}
  Step(Hold hold) : action(hold) {}
  Step(Burst burst) : action(std::move(burst)) {}
  template <typename Count, typename Unit>
  Step(std::chrono::duration<Count, Unit> pause) : action(Milliseconds(pause)) {}
  template <std::invocable Function>
  Step(Function look) : action(Look(std::move(look))) {}

  std::variant<Burst, std::string, Hold, Milliseconds, Look> action;
};
using Script = std::vector<Step>;

// Thrown through a program that waits for a key when the script is over.
struct OutOfKeys {};

// Devices for tests. Time passes only in the pauses of the script, and each step is taken when the
// program waits.
class ScriptedDevices : Display, Keyboard, Mouse, Speaker, Clock, MemoryGauge, Console {
 public:
  Devices Get() { return {*this, *this, *this, *this, *this, *this, *this}; }

  void Play(const Script& script) { steps_.insert(steps_.end(), script.begin(), script.end()); }
  bool ScriptFinished() const { return steps_.empty() && keys_.empty(); }
  // What the user sees: the picture presented last.
  const Graphics& Shown() const { return shown_; }

  // How the machine is.
  std::optional<GraphicsError> graphics_error;
  Point max_coordinates{kWholeScreen.right, kWholeScreen.bottom};
  std::optional<int> mouse_buttons;
  int free_mebibytes = 640;
  DateTime now{.year = 1996, .month = 3, .day = 5, .hour = 12};
  ConsoleState console_state;

  // What has happened.
  bool display_open = false;
  bool ran_out_of_keys = false;
  int waits = 0;
  int mouse_resets = 0;
  Rect mouse_range;
  std::vector<Tone> tones;
  std::string console_text;

 private:
  std::optional<GraphicsError> Open(const std::string& title) override;
  void Close() override { display_open = false; }
  Point MaxCoordinates() const override { return max_coordinates; }
  void Present(const Graphics& graphics) override { shown_ = graphics; }

  bool KeyAvailable() override { return !keys_.empty(); }
  std::optional<Keystroke> ReadKey() override;
  std::uint8_t ShiftFlags() override;
  void WaitForInput(Milliseconds limit) override;

  std::optional<int> Reset() override;
  void HideCursor() override {}
  void SetRange(const Rect& range) override { mouse_range = range; }
  void SetHandler(int /*event_mask*/, Handler /*handler*/) override {}

  void Beep(Tone tone) override { tones.push_back(tone); }
  Milliseconds Monotonic() const override { return time_; }
  DateTime Now() const override { return now; }
  int AvailableMebibytes() override { return free_mebibytes; }

  void Write(std::string_view text) override { console_text += text; }
  void Clear() override { console_text.clear(); }
  ConsoleState State() const override { return console_state; }
  void SetState(const ConsoleState& state) override { console_state = state; }

  std::deque<Step> steps_;
  std::deque<Key> keys_;
  std::uint8_t shift_flags_ = 0;
  Milliseconds time_{0};
  Graphics shown_;
};

}  // namespace mor
