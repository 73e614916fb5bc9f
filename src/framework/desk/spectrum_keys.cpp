#include "framework/desk/spectrum_keys.h"

#include <array>

#include "framework/desk/line_input.h"
#include "framework/zx/keywords.h"

namespace mor {
namespace {

// A cell of DigitKeyTable: one byte, or two.
struct Input {
  constexpr Input(int only) : first(only) {}
  constexpr Input(int code, int value) : first(code), second(value) {}
  constexpr Input(EditCode code) : Input(CursorMark, static_cast<int>(code)) {}

  int first;
  int second = -1;
};

// The columns are in the order of KeyShift.
struct DigitKey {
  std::array<Input, 3> letters;
  std::array<Input, 3> extended;
};

using enum EditCode;

// clang-format off
constexpr std::array<DigitKey, 10> DigitKeyTable{{
    {{'0', kDelete,           '_'},  {{{kPaperCode, 0},  {kInkCode, 0},   0xD0}}},  // FORMAT
    {{'1', kNothing,          '!'},  {{{kPaperCode, 1},  {kInkCode, 1},   0xCE}}},  // DEF FN
    {{'2', kNothing,          '@'},  {{{kPaperCode, 2},  {kInkCode, 2},   0xA8}}},  // FN
    {{'3', {kInverseCode, 0}, '#'},  {{{kPaperCode, 3},  {kInkCode, 3},   0xCA}}},  // LINE
    {{'4', {kInverseCode, 1}, '$'},  {{{kPaperCode, 4},  {kInkCode, 4},   0xD3}}},  // OPEN #
    {{'5', kLeft,             '%'},  {{{kPaperCode, 5},  {kInkCode, 5},   0xD4}}},  // CLOSE #
    {{'6', kNothing,          '&'},  {{{kPaperCode, 6},  {kInkCode, 6},   0xD1}}},  // MOVE
    {{'7', kNothing,          '\''}, {{{kPaperCode, 7},  {kInkCode, 7},   0xD2}}},  // ERASE
    {{'8', kRight,            '('},  {{{kBrightCode, 0}, {kFlashCode, 0}, 0xA9}}},  // POINT
    {{'9', kGraphics,         ')'},  {{{kBrightCode, 1}, {kFlashCode, 1}, 0xCF}}},  // CAT
}};
// clang-format on

struct LetterKey {
  std::uint8_t alt;
  std::uint8_t extended;
  std::uint8_t extended_alt;
};

constexpr std::array<LetterKey, 26> LetterKeyTable{{
    {0xE2, 0xE3, '~'},   // A  STOP  READ
    {'*', 0xC4, 0xDC},   // B        BIN      BRIGHT
    {'?', 0xE0, 0xDA},   // C        LPRINT   PAPER
    {0xCD, 0xE4, '\\'},  // D  STEP  DATA
    {0xC8, 0xB4, 0xB7},  // E  >=    TAN      ATN
    {0xCC, 0xBC, '{'},   // F  TO    SGN
    {0xCB, 0xBD, '}'},   // G  THEN  ABS
    {'^', 0xBB, 0xD8},   // H        SQR      CIRCLE
    {0xAC, 0xAF, 0xBF},  // I  AT    CODE     IN
    {'-', 0xB0, 0xAE},   // J        VAL      VAL$
    {'+', 0xB1, 0xAA},   // K        LEN      SCREEN$
    {'=', 0xC0, 0xAB},   // L        USR      ATTR
    {'.', 0xA7, 0xDD},   // M        PI       INVERSE
    {',', 0xA6, 0xDE},   // N        INKEY$   OVER
    {';', 0xBE, 0xDF},   // O        PEEK     OUT
    {'"', 0xAD, 0x7F},   // P        TAB      (c)
    {0xC7, 0xB2, 0xB5},  // Q  <=    SIN      ASN
    {'<', 0xBA, 0xD6},   // R        INT      VERIFY
    {0xC3, 0xE5, '|'},   // S  NOT   RESTORE
    {'>', 0xA5, 0xD5},   // T        RND      MERGE
    {0xC5, 0xC2, ']'},   // U  OR    CHR$
    {'/', 0xE1, 0xDB},   // V        LLIST    FLASH
    {0xC9, 0xB3, 0xB6},  // W  <>    COS      ACS
    {0x60, 0xB9, 0xD9},  // X  pound EXP      INK
    {0xC6, 0xC1, '['},   // Y  AND   STR$
    {':', 0xB8, 0xD7},   // Z        LN       BEEP
}};

// Keys 1 to 8 give the block graphics, and with a shift key their negatives.
Input GraphicsInput(KeyShift shift, int digit) {
  if (digit == 0) return kDelete;
  if (digit == 9) return kGraphics;
  return kFirstBlockGraphic + ((digit % 8) ^ (shift == KeyShift::kPlain ? 0 : 0xF));
}

Input DigitInput(KeyboardMode mode, KeyShift shift, int digit) {
  if (mode == KeyboardMode::kGraphics) return GraphicsInput(shift, digit);
  const DigitKey& key = DigitKeyTable.at(digit);
  return (mode == KeyboardMode::kExtended ? key.extended : key.letters)[static_cast<int>(shift)];
}

int LetterCode(KeyboardMode mode, KeyShift shift, int letter) {
  const LetterKey& key = LetterKeyTable.at(letter);
  const bool alt = shift == KeyShift::kAlt;
  if (mode == KeyboardMode::kGraphics) return kFirstUdg + letter;
  if (mode == KeyboardMode::kExtended) return alt ? key.extended_alt : key.extended;
  if (alt) return key.alt;
  return (shift == KeyShift::kShift ? 'A' : 'a') + letter;
}

}  // namespace

std::string DigitKeyToken(KeyboardMode mode, KeyShift shift, int digit) {
  const Input input = DigitInput(mode, shift, digit);
  std::string token(1, static_cast<char>(input.first));
  if (input.second >= 0) token += static_cast<char>(input.second);
  return token;
}

char LetterKeyToken(KeyboardMode mode, KeyShift shift, int letter) {
  return static_cast<char>(LetterCode(mode, shift, letter));
}

}  // namespace mor
