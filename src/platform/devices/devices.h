#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/devices/console.h"
#include "platform/devices/key.h"
#include "platform/dos/dos_time.h"
#include "platform/graphics/graphics.h"

namespace mor {

using Milliseconds = std::chrono::milliseconds;

struct GraphicsError {
  int code = 0;
  std::string message;
};

// Shows the graphics screen.
class Display {
 public:
  virtual ~Display() = default;

  // Gives nothing when it worked.
  virtual std::optional<GraphicsError> Open(const std::string& title) = 0;
  virtual void Close() = 0;
  // The largest x and y of the open display.
  virtual Point MaxCoordinates() const = 0;
  // Cheap when the picture is the one already shown.
  virtual void Present(const Graphics& graphics) = 0;
};

// The bits of the BIOS shift byte.
inline constexpr std::uint8_t kRightShiftDown = 0x01;
inline constexpr std::uint8_t kLeftShiftDown = 0x02;
inline constexpr std::uint8_t kCtrlDown = 0x04;
inline constexpr std::uint8_t kAltDown = 0x08;
inline constexpr std::uint8_t kScrollLockOn = 0x10;
inline constexpr std::uint8_t kNumLockOn = 0x20;
inline constexpr std::uint8_t kCapsLockOn = 0x40;

// A key as the BIOS reports it. An extended key has the character 0.
struct Keystroke {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;

  bool operator==(const Keystroke&) const = default;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  virtual bool KeyAvailable() = 0;
  // Takes the oldest waiting key, if there is one.
  virtual std::optional<Keystroke> ReadKey() = 0;
  // Each call moves on by one change, so that none is missed while the program is busy. It stops
  // at the byte with which the oldest waiting key was pressed, or else at the present one.
  virtual std::uint8_t ShiftFlags() = 0;
  // Sleeps until a key is waiting, the shift byte has changed, or the time is up.
  virtual void WaitForInput(Milliseconds limit) = 0;
};

struct MouseEvent {
  int mask = 0;
  int buttons = 0;
  Point at;
};

class Mouse {
 public:
  using Handler = std::function<void(const MouseEvent&)>;

  virtual ~Mouse() = default;

  // The number of buttons; nothing without a mouse. Forgets the handler.
  virtual std::optional<int> Reset() = 0;
  virtual void HideCursor() = 0;
  virtual void SetRange(const Rect& range) = 0;
  // The handler is called for the events in the mask.
  virtual void SetHandler(int event_mask, Handler handler) = 0;
};

struct Tone {
  int hertz = 0;
  int milliseconds = 0;

  bool operator==(const Tone&) const = default;
};

class Speaker {
 public:
  virtual ~Speaker() = default;

  // Returns at once; tones sound one after another.
  virtual void Beep(Tone tone) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Time since some fixed moment; it never goes back.
  virtual Milliseconds Monotonic() const = 0;
  virtual DateTime Now() const = 0;
};

class MemoryGauge {
 public:
  virtual ~MemoryGauge() = default;

  virtual int AvailableMebibytes() = 0;
};

// The devices that a graphical program runs on.
struct Devices {
  Display& display;
  Keyboard& keyboard;
  Mouse& mouse;
  Speaker& speaker;
  Clock& clock;
  MemoryGauge& memory;
  Console& console;
};

}  // namespace mor
