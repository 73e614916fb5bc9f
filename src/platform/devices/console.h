#pragma once

#include <cstdint>
#include <string_view>

namespace mor {

// The BIOS text modes.
enum class TextMode : std::uint8_t {
  kBlackWhite40 = 0,
  kColour40 = 1,
  kBlackWhite80 = 2,
  kColour80 = 3,
  kMonochrome = 7,
};

// How the text screen is set up. What is written on it stays with the terminal, since the
// graphics screen is a window of its own.
struct ConsoleState {
  TextMode mode = TextMode::kColour80;
  int columns = 80;
  int rows = 25;
  int cursor_column = 1;
  int cursor_row = 1;
  std::uint16_t cursor_shape = 0x0607;  // The first and the last scan line.
  std::uint8_t attribute = 7;

  bool operator==(const ConsoleState&) const = default;
};

// The text screen that a program was started from.
class Console {
 public:
  virtual ~Console() = default;

  // Takes code page 437, with "\n" for a line end and "\a" for the bell.
  virtual void Write(std::string_view text) = 0;
  // Starts a fresh page.
  virtual void Clear() = 0;

  virtual ConsoleState State() const = 0;
  virtual void SetState(const ConsoleState& state) = 0;
};

}  // namespace mor
