/*
 * Merges shift changes, keys queued by the program, keystrokes and saver ticks into one stream of
 * keys. WaitEvent polls NextEvent, which tries the sources in that order, and calls the idle
 * callback after each poll, with or without an event. The loop itself does not sleep, so without a
 * callback that does, it would spin.
 */
#include "framework/desk/keyboard_events.h"

#include "platform/dos/bytes.h"

namespace mor {
namespace {

constexpr std::size_t kQueueBytes = 255;

std::size_t QueuedSize(Key key) { return KeyChar(key) != 0 ? 1 : 2; }

}  // namespace

void TypeAheadQueue::PushKey(Key key) {
  // The whole key has to fit, so a two-byte key is not cut in half.
  if (bytes_.size() + QueuedSize(key) > kQueueBytes) return;
  bytes_.push_back(CodeOf(KeyChar(key)));
  if (KeyChar(key) == 0) bytes_.push_back(KeyCode(key) >> 8);
}

Key TypeAheadQueue::PopKey() {
  if (IsEmpty()) return Key::kNone;
  const Key key = PeekKey();
  for (std::size_t left = QueuedSize(key); left > 0; --left) bytes_.pop_front();
  return key;
}

Key TypeAheadQueue::PeekKey() const {
  if (IsEmpty()) return Key::kNone;
  // A leading 0 announces an extended key, whose scan code is the next byte.
  return bytes_[0] != 0 ? Key{bytes_[0]} : ExtendedKey(bytes_[1]);
}

Key KeyboardEvents::WaitEvent(const EventFlags& flags, const IdleCallback& idle) {
  while (true) {
    // Cleared on each pass, so that it stays 0 unless NextEvent delivers a typed character.
    LastScanCode = 0;
    const std::optional<Key> key = NextEvent(flags);
    const bool dropped = idle(key ? IdlePhase::kDelivering : IdlePhase::kWaiting);
    if (key && !dropped) return *key;
  }
}

std::optional<Key> KeyboardEvents::NextEvent(const EventFlags& flags) {
  if (NoteShiftChange(flags.shift_groups)) return Key::kShiftChange;
  if (flags.type_ahead && !type_ahead.IsEmpty()) return type_ahead.PopKey();
  if (const std::optional<Keystroke> stroke = keyboard_.ReadKey()) {
    if (stroke->character == 0) return ExtendedKey(stroke->scan_code);
    LastScanCode = stroke->scan_code;
    return Key{stroke->character};
  }
  if (flags.saver_ticks && SaverTicks > 0) {
    --SaverTicks;
    return Key::kNone;
  }
  return std::nullopt;
}

bool KeyboardEvents::NoteShiftChange(std::uint8_t groups) {
  const std::uint8_t shift_byte = keyboard_.ShiftFlags();
  const std::uint8_t differing = (shift_byte ^ reported_shift_byte_) & groups;
  if (differing == 0) return false;
  // Only the differing bits are taken from the new byte; the others keep what was last reported.
  shift_state.down = (shift_state.down & ~differing) | (shift_byte & differing);
  shift_state.changed |= differing;
  reported_shift_byte_ = shift_byte;
  return true;
}

}  // namespace mor
