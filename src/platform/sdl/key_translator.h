#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/key_queue.h"

namespace mor {

// Turns SDL's events into BIOS keys. SDL reports a key press and then, separately, the text that
// the layout makes of it: a command key counts at the press, a character when its text comes.
class KeyTranslator {
 public:
  explicit KeyTranslator(KeyQueue& queue) : queue_(queue) {}

  void Handle(const SDL_Event& event);
  // Takes KMOD_ bits.
  void SetModifiers(int modifiers);

 private:
  void Press(const SDL_KeyboardEvent& event);
  void Type(char32_t character);

  KeyQueue& queue_;
  // The key that is down, to which the next text belongs. Composed text may come without one.
  std::optional<SDL_Keysym> pressed_;
  // SDL calls AltGr the right Alt key. Only the characters that it types tell them apart.
  bool has_alt_gr_ = false;
};

}  // namespace mor
