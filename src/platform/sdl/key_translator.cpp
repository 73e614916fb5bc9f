#include "platform/sdl/key_translator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/devices/code_page.h"
#include "platform/devices/key.h"

namespace mor {
namespace {

// A key that is the same on every layout. Its codes are the BIOS's: the scan code in the high
// byte and the character in the low one, 0 for no key.
struct FixedKey {
  SDL_Keycode key;
  SDL_Keycode keypad_twin;
  std::uint16_t plain;
  std::uint16_t with_shift;
  std::uint16_t with_ctrl;
};

constexpr std::uint16_t kEscCode = 0x011B;

constexpr std::array<FixedKey, 14> kFixedKeys{{
    {SDLK_ESCAPE, SDLK_ESCAPE, kEscCode, kEscCode, kEscCode},
    {SDLK_BACKSPACE, SDLK_KP_BACKSPACE, 0x0E08, 0x0E08, 0x0E7F},
    {SDLK_TAB, SDLK_KP_TAB, 0x0F09, 0x0F00, 0},
    {SDLK_RETURN, SDLK_KP_ENTER, 0x1C0D, 0x1C0D, 0x1C0A},
    {SDLK_HOME, SDLK_KP_7, 0x4700, 0x4700, 0x7700},
    {SDLK_UP, SDLK_KP_8, 0x4800, 0x4800, 0},
    {SDLK_PAGEUP, SDLK_KP_9, 0x4900, 0x4900, 0x8400},
    {SDLK_LEFT, SDLK_KP_4, 0x4B00, 0x4B00, 0x7300},
    {SDLK_RIGHT, SDLK_KP_6, 0x4D00, 0x4D00, 0x7400},
    {SDLK_END, SDLK_KP_1, 0x4F00, 0x4F00, 0x7500},
    {SDLK_DOWN, SDLK_KP_2, 0x5000, 0x5000, 0},
    {SDLK_PAGEDOWN, SDLK_KP_3, 0x5100, 0x5100, 0x7600},
    {SDLK_INSERT, SDLK_KP_0, 0x5200, 0x5200, 0},
    {SDLK_DELETE, SDLK_KP_PERIOD, 0x5300, 0x5300, 0},
}};

constexpr Key kCtrlF1 = ExtendedKey(0x5E);

constexpr std::array<std::pair<int, std::uint8_t>, 7> kShiftBits{{
    {KMOD_RSHIFT, kRightShiftDown},
    {KMOD_LSHIFT, kLeftShiftDown},
    {KMOD_CTRL, kCtrlDown},
    {KMOD_ALT, kAltDown},
    {KMOD_SCROLL, kScrollLockOn},
    {KMOD_NUM, kNumLockOn},
    {KMOD_CAPS, kCapsLockOn},
}};

bool Held(const SDL_Keysym& key, int modifiers) { return (key.mod & modifiers) != 0; }

Keystroke FromCode(int code) {
  return {.character = static_cast<std::uint8_t>(code),
          .scan_code = static_cast<std::uint8_t>(code >> 8)};
}

// By its place, since on some layouts the main row has its digits under Shift.
std::optional<int> DigitOf(const SDL_Keysym& key) {
  if (key.scancode < SDL_SCANCODE_1 || key.scancode > SDL_SCANCODE_0) return std::nullopt;
  return (key.scancode - SDL_SCANCODE_1 + 1) % 10;
}

// By its label; in another alphabet, by its place.
std::optional<char> LetterOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>('A' + key.sym - SDLK_a);
  if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('A' + key.scancode - SDL_SCANCODE_A);
  }
  return std::nullopt;
}

// 0 for all but letters and digits, since the programs ask for no other scan code.
std::uint8_t ScanCodeOf(const SDL_Keysym& key) {
  if (const auto digit = DigitOf(key)) return DigitScanCode(*digit);
  if (const auto letter = LetterOf(key)) return AltLetterScanCodes[*letter - 'A'];
  return 0;
}

const FixedKey* FindFixedKey(const SDL_Keysym& key) {
  const bool on_number_keys = key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_PERIOD;
  if (on_number_keys && Held(key, KMOD_NUM) && !Held(key, KMOD_SHIFT | KMOD_CTRL)) return nullptr;
  const auto* const found = std::ranges::find_if(kFixedKeys, [&](const FixedKey& fixed) {
    return key.sym == fixed.key || key.sym == fixed.keypad_twin;
  });
  return found == kFixedKeys.end() ? nullptr : found;
}

// Desktops keep Alt+F2 and Alt+F4 for themselves, so Shift stands in for Alt.
int FunctionKeyCode(const SDL_Keysym& key) {
  Key first = Key::kF1;
  if (Held(key, KMOD_CTRL)) first = kCtrlF1;
  if (Held(key, KMOD_ALT | KMOD_SHIFT)) first = Key::kAltF1;
  return KeyCode(first) + KeyCode(ExtendedKey(key.sym - SDLK_F1));
}

int AltCode(const SDL_Keysym& key) {
  if (const auto digit = DigitOf(key)) return KeyCode(Alt(static_cast<char>('0' + *digit)));
  if (const auto letter = LetterOf(key)) return KeyCode(Alt(*letter));
  return 0;
}

// The BIOS code of a key that is known without its text, or 0 for a combination that has none.
// Nothing when the text decides.
std::optional<int> CommandCode(const SDL_Keysym& key) {
  if (Held(key, KMOD_GUI)) return 0;
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return FunctionKeyCode(key);
  if (const FixedKey* const fixed = FindFixedKey(key)) {
    if (Held(key, KMOD_ALT)) return 0;
    if (Held(key, KMOD_CTRL)) return fixed->with_ctrl;
    return Held(key, KMOD_SHIFT) ? fixed->with_shift : fixed->plain;
  }
  if (Held(key, KMOD_LALT)) return AltCode(key);
  if (Held(key, KMOD_CTRL)) {
    const std::optional<char> letter = LetterOf(key);
    return letter ? ScanCodeOf(key) << 8 | KeyCode(Ctrl(*letter)) : 0;
  }
  return std::nullopt;
}

// Whether the key gave no more than what is printed on it.
bool IsOwnCharacter(const SDL_Keysym& key, char32_t character) {
  const bool upper_case = character >= 'A' && character <= 'Z';
  return static_cast<char32_t>(key.sym) == (upper_case ? character - 'A' + 'a' : character);
}

// The scan code of a digit key makes Shift with it a command. That must not swallow a digit which
// the layout keeps under Shift, nor a character typed with AltGr.
std::optional<Keystroke> CharacterKey(const SDL_Keysym& key, char32_t character) {
  const bool shifted_digit_key = DigitOf(key) && Held(key, KMOD_SHIFT);
  const bool only_text = Held(key, KMOD_RALT | KMOD_MODE) || (character >= '0' && character <= '9');
  const std::uint8_t scan_code = shifted_digit_key && only_text ? 0 : ScanCodeOf(key);
  if (const auto code = CodePageOf(character)) return Keystroke{*code, scan_code};
  // The command must arrive even where the code page lacks the key's character.
  if (shifted_digit_key && !only_text) return Keystroke{'?', scan_code};
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const std::uint8_t byte : text) {
    const int leading_ones = std::countl_one(byte);
    const char32_t bits = byte & 0x7F >> leading_ones;
    if (leading_ones != 1) {
      characters += bits;
    } else if (!characters.empty()) {
      characters.back() = characters.back() << 6 | bits;
    }
  }
  return characters;
}

}  // namespace

void KeyTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: Press(event.key); break;
    case SDL_KEYUP:
      SetModifiers(event.key.keysym.mod);
      if (pressed_ && pressed_->scancode == event.key.keysym.scancode) pressed_.reset();
      break;
    case SDL_TEXTINPUT:
      for (const char32_t character : DecodeUtf8(event.text.text)) Type(character);
      break;
    case SDL_KEYMAPCHANGED: has_alt_gr_ = false; break;
    case SDL_WINDOWEVENT:
      // However often an impatient user asks a busy program to close, it is one Esc.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) queue_.AddKeyOnce(FromCode(kEscCode));
      break;
    default: break;
  }
}

void KeyTranslator::SetModifiers(int modifiers) {
  if (has_alt_gr_) modifiers &= ~KMOD_RALT;
  std::uint8_t flags = 0;
  for (const auto& [modifier, bit] : kShiftBits) {
    if ((modifiers & modifier) != 0) flags |= bit;
  }
  queue_.SetShiftFlags(flags);
}

void KeyTranslator::Press(const SDL_KeyboardEvent& event) {
  SetModifiers(event.keysym.mod);
  pressed_ = event.keysym;
  // A held Esc would ask whether to quit and answer no, over and over.
  if (event.repeat != 0 && event.keysym.sym == SDLK_ESCAPE) return;
  if (const int code = CommandCode(event.keysym).value_or(0)) queue_.AddKey(FromCode(code));
}

void KeyTranslator::Type(char32_t character) {
  const SDL_Keysym key = pressed_.value_or(SDL_Keysym{});
  if (CommandCode(key)) return;
  if (Held(key, KMOD_RALT) && IsOwnCharacter(key, character)) {
    if (const int code = AltCode(key)) queue_.AddKey(FromCode(code));
    return;
  }
  if (Held(key, KMOD_RALT) && !Held(key, KMOD_SHIFT) && (key.sym & SDLK_SCANCODE_MASK) == 0) {
    has_alt_gr_ = true;
  }
  if (const auto keystroke = CharacterKey(key, character)) queue_.AddKey(*keystroke);
}

}  // namespace mor
