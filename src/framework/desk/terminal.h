#pragma once

#include <optional>
#include <string>

#include "framework/desk/keyboard_events.h"
#include "framework/display/flash_map.h"
#include "framework/display/text_engine.h"
#include "platform/devices/devices.h"
#include "platform/graphics/graphics.h"

namespace mor {

// The signal for a key or value that is refused, and for a write that failed.
inline constexpr Tone kRefusalTone{.hertz = 500, .milliseconds = 50};

struct ScreenSaver {
  int reaction_minutes = 0;  // 0: never.
  bool has_program = false;  // Otherwise the screen just stays black until a key is pressed.
};

// What row 60 shows, so that it is not written again for nothing.
struct BottomRow {
  std::optional<int> free_memory;  // Nothing while the figure is not on the screen.
  std::string progress;
};

// The screen, keyboard and speaker of a graphical program, with the state that goes with them.
struct Terminal {
  explicit Terminal(const Devices& attached) : devices(attached), keys(attached.keyboard) {}
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Long drawing gives way when this says so.
  bool KeyWaiting() const { return devices.keyboard.KeyAvailable(); }
  void Beep(Tone tone) const { devices.speaker.Beep(tone); }
  // Shows what was drawn. Every wait for a key does this by itself.
  void Present() const { devices.display.Present(graphics); }

  Devices devices;
  Graphics graphics;
  FlashMap flash_map;
  TextEngine text_engine{graphics, flash_map};
  KeyboardEvents keys;
  ScreenSaver screen_saver;
  BottomRow bottom_row;
};

}  // namespace mor
