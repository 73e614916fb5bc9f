/*
 * Keeps keys and shift changes in one deque, where an entry without a key is a shift change and
 * each key carries the shift byte that held when it was added.
 */
#include "platform/sdl/key_queue.h"

#include <algorithm>
#include <utility>

namespace mor {

void KeyQueue::SetShiftFlags(std::uint8_t flags) {
  if (flags == newest_flags_) return;
  newest_flags_ = flags;
  shift_notice_ = true;
  entries_.push_back({.flags = flags});
}

void KeyQueue::AddKey(Keystroke key) { entries_.push_back({.flags = newest_flags_, .key = key}); }

void KeyQueue::AddKeyOnce(Keystroke key) {
  if (std::ranges::none_of(entries_, [=](const Entry& entry) { return entry.key == key; })) {
    AddKey(key);
  }
}

bool KeyQueue::KeyWaiting() const {
  return std::ranges::any_of(entries_, [](const Entry& entry) { return entry.key.has_value(); });
}

std::optional<Keystroke> KeyQueue::TakeKey() {
  // Without this check the loop below would run off the end of a queue that holds only shift
  // changes.
  if (!KeyWaiting()) return std::nullopt;
  while (!entries_.front().key) entries_.pop_front();
  const Keystroke key = *entries_.front().key;
  entries_.pop_front();
  return key;
}

std::uint8_t KeyQueue::NextShiftFlags() {
  while (!entries_.empty() && !entries_.front().key) {
    const std::uint8_t flags = entries_.front().flags;
    entries_.pop_front();
    // A change can equal the last report when TakeKey dropped those between: after reporting 0, a
    // queue of 2, key, 0 leaves just the 0.
    if (flags != reported_flags_) return reported_flags_ = flags;
  }
  // A waiting key answers with its own flags, not the newest.
  return reported_flags_ = entries_.empty() ? newest_flags_ : entries_.front().flags;
}

bool KeyQueue::TakeShiftNotice() { return std::exchange(shift_notice_, false); }

}  // namespace mor
