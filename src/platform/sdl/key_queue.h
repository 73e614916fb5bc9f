#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/devices/devices.h"

namespace mor {

// Keys and changes of the shift byte in the order in which they happened, so that a program which
// was busy meanwhile sees the same as one which was waiting.
class KeyQueue {
 public:
  void SetShiftFlags(std::uint8_t flags);
  void AddKey(Keystroke key);
  // Not when the same key is already waiting.
  void AddKeyOnce(Keystroke key);

  bool KeyWaiting() const;
  // Passes over the shift changes that came before the key.
  std::optional<Keystroke> TakeKey();
  // Each call moves on to the next different shift byte, but never past a waiting key.
  std::uint8_t NextShiftFlags();
  // Whether the shift byte has changed since this was last asked.
  bool TakeShiftNotice();

 private:
  struct Entry {
    std::uint8_t flags = 0;
    std::optional<Keystroke> key;  // Nothing for a change of the shift byte.
  };

  std::deque<Entry> entries_;
  std::uint8_t newest_flags_ = 0;
  std::uint8_t reported_flags_ = 0;
  bool shift_notice_ = false;
};

}  // namespace mor
