#pragma once

#include <array>
#include <cstdint>

namespace mor {

// A key with a character is its code, 1 to 255; any other has its BIOS scan code in the high byte.
enum class Key : std::uint16_t {
  kNone = 0,
  kBackspace = 8,
  kTab = 9,
  kCtrlEnter = 10,
  kEnter = 13,
  kEsc = 27,
  kWakeUp = 255,  // A program may queue it to make its next key wait return at once.
  kShiftTab = 0x0F00,
  kF1 = 0x3B00,
  kF2 = 0x3C00,
  kF3 = 0x3D00,
  kF4 = 0x3E00,
  kF8 = 0x4200,
  kHome = 0x4700,
  kUp = 0x4800,
  kPageUp = 0x4900,
  kLeft = 0x4B00,
  kRight = 0x4D00,
  kEnd = 0x4F00,
  kDown = 0x5000,
  kPageDown = 0x5100,
  kDelete = 0x5300,
  kAltF1 = 0x6800,
  kAltF2 = 0x6900,
  kAltF3 = 0x6A00,
  kAltF4 = 0x6B00,
  kAltF8 = 0x6F00,
  kAltF10 = 0x7100,
  kCtrlLeft = 0x7300,
  kCtrlRight = 0x7400,
  kShiftChange = 0xFFFF,  // A watched Shift, Ctrl, Alt or lock key went up or down.
};

// The scan codes of the letters A to Z.
inline constexpr std::array<std::uint8_t, 26> AltLetterScanCodes{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The digit keys of the main row lie in the order 1 to 9, 0.
constexpr std::uint8_t DigitScanCode(int digit) { return digit == 0 ? 11 : 1 + digit; }

constexpr Key CharKey(char character) { return Key{static_cast<std::uint8_t>(character)}; }
constexpr Key ExtendedKey(int scan_code) { return static_cast<Key>(scan_code << 8); }

// Ctrl with an upper-case letter.
constexpr Key Ctrl(char letter) { return static_cast<Key>(letter - 'A' + 1); }

// Alt with an upper-case letter or a digit of the main row.
constexpr Key Alt(char key) {
  return ExtendedKey(key >= 'A' ? AltLetterScanCodes[key - 'A'] : 0x76 + DigitScanCode(key - '0'));
}

// Shift with a digit of the main row, for those who ask the key wait for it.
constexpr Key ShiftDigit(int digit) { return ExtendedKey(0xF0 + digit); }

constexpr int KeyCode(Key key) { return static_cast<int>(key); }
constexpr bool IsPrintable(Key key) { return KeyCode(key) >= 32 && KeyCode(key) <= 255; }
// The low byte: 0 for an extended key.
constexpr char KeyChar(Key key) { return static_cast<char>(KeyCode(key)); }

constexpr Key UpCaseAscii(Key key) {
  const bool lower_case = KeyChar(key) >= 'a' && KeyChar(key) <= 'z';
  return lower_case ? static_cast<Key>(KeyCode(key) - 'a' + 'A') : key;
}

}  // namespace mor
