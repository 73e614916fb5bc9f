#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/devices/devices.h"

namespace mor {

// Keys that a program queues for itself; they come before those of the keyboard.
class TypeAheadQueue {
 public:
  // A key that does not fit is dropped.
  void PushKey(Key key);
  // These two give Key::kNone when the queue is empty.
  Key PopKey();
  Key PeekKey() const;
  bool IsEmpty() const { return bytes_.empty(); }

 private:
  std::deque<std::uint8_t> bytes_;  // A character, or 0 and a scan code.
};

inline constexpr std::uint8_t kShiftDown = kLeftShiftDown | kRightShiftDown;
inline constexpr std::uint8_t kAllShiftGroups =
    kShiftDown | kCtrlDown | kAltDown | kScrollLockOn | kNumLockOn | kCapsLockOn;

// The shift and lock keys as last reported. Both questions take bits of the BIOS shift byte.
struct ShiftState {
  bool IsDown(std::uint8_t group) const { return (down & group) != 0; }
  // Whether a change was ever reported; this is never reset.
  bool HasChanged(std::uint8_t group) const { return (changed & group) != 0; }

  std::uint8_t down = 0;
  std::uint8_t changed = 0;
};

// What WaitEvent delivers besides the keys of the keyboard.
struct EventFlags {
  bool type_ahead = true;
  std::uint8_t shift_groups = 0;  // Changes of these come as Key::kShiftChange.
  bool saver_ticks = true;        // These come as Key::kNone.
};

enum class IdlePhase { kWaiting, kDelivering };

// In the waiting phase it is the callback's job to sleep. In the delivering phase it may answer
// true to drop the event.
using IdleCallback = std::function<bool(IdlePhase phase)>;

// The one source of all keys that the programs react to.
class KeyboardEvents {
 public:
  explicit KeyboardEvents(Keyboard& keyboard) : keyboard_(keyboard) {}

  Key WaitEvent(const EventFlags& flags, const IdleCallback& idle);

  TypeAheadQueue type_ahead;
  ShiftState shift_state;
  std::uint8_t LastScanCode = 0;  // Of the event just delivered, if that was a typed character.
  int SaverTicks = 0;

 private:
  std::optional<Key> NextEvent(const EventFlags& flags);
  bool NoteShiftChange(std::uint8_t groups);

  Keyboard& keyboard_;
  std::uint8_t reported_shift_byte_ = 0;
};

}  // namespace mor
