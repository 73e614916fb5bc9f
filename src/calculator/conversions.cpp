/*
 * Turns text into numbers and numbers into text. Functions that make a string of a number take the
 * whole call, because they have to ask whether strings are allowed, and they round the number and
 * check its range before converting it. What does not fit or cannot be read comes back as a
 * FormulaCode, except in BYTES and WORDS, which pass over a group they cannot read.
 */
#include "calculator/conversions.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "calculator/guarded_arithmetic.h"
#include "framework/text/char_set.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr CharSet NumberCharSet = kDigitChars | CharSet("-.E");
constexpr CharSet kHexDigits = kDigitChars | CharSet("ABCDEFabcdef");

// Leading zeros fill the width: HEX 16 gives 0010, and BIN 5 gives sixteen digits that end in 101.
Outcome ToDigits(Real x, Radix radix, int width) {
  const std::optional<int> word = RoundedWord(x);
  if (!word) return FormulaCode::kRange;
  return WordToRadixText(static_cast<std::uint16_t>(*word), radix, width, '0');
}

Outcome HexDigits(Real x) { return ToDigits(x, Radix::kHexadecimal, 4); }
Outcome BinaryDigits(Real x) { return ToDigits(x, Radix::kBinary, 16); }

Outcome Character(Real code) {
  const std::optional<int> byte = RoundedWithin(code, 0, 0xFF);
  if (!byte) return FormulaCode::kRange;
  return std::string(1, static_cast<char>(*byte));
}

// For a rule that makes a string of a number.
Outcome ApplyTextRule(Outcome (*rule)(Real), const OperatorCall& call) {
  return call.AllowsStrings() ? ApplyRule(rule, call) : FormulaCode::kSyntax;
}

Outcome FromDigits(std::string_view digits, Radix radix) {
  // No digits at all is a range error, and digits that cannot be read are an invalid number.
  if (digits.empty()) return FormulaCode::kRange;
  const auto word = RadixTextToWord(digits, radix);
  if (!word) return FormulaCode::kInvalidNumber;
  return word->value;
}

// A group ends when it is full, at a character that is no digit, or with the text. With a size of
// 2, "1,234" gives 0x01, 0x23 and 0x04: the comma ends the first group, the size the second and
// the end of the text the last.
std::vector<std::uint16_t> HexGroups(std::string_view text, std::size_t group_size) {
  std::vector<std::uint16_t> values;
  std::string group;
  const auto end_group = [&] {
    if (const auto word = RadixTextToWord(group, Radix::kHexadecimal)) {
      values.push_back(word->value);
    }
    group.clear();
  };
  for (const char character : text) {
    const bool is_digit = kHexDigits.Contains(character);
    if (is_digit) group += character;
    if (!is_digit || group.size() == group_size) end_group();
  }
  end_group();
  return values;
}

}  // namespace

std::optional<Real> NumberInText(const FormulaRange& range, std::string text) {
  // Capitals and points have to come before the filter, which would drop a small e or a comma:
  // "1,5 kg" becomes 1.5, and "2e3 m" becomes 2E3.
  MakeUpper(text);
  ReplaceChar(text, ',', '.');
  KeepCharsInSet(text, NumberCharSet);
  const std::optional<Real> number = DecimalToReal(text);
  if (!number) return std::nullopt;
  return range.ClampToRange(*number);
}

Outcome HandleVal(const FormulaRange& range, const std::string& text) {
  const std::optional<Real> number = NumberInText(range, text);
  if (!number) return FormulaCode::kInvalidNumber;
  return *number;
}

Outcome HandleLen(const std::string& text) { return LengthOf(text); }

Outcome HandleAsc(const std::string& text) {
  if (text.empty()) return FormulaCode::kRange;
  return CodeOf(text.front());
}

Outcome HandleChr(const OperatorCall& call) { return ApplyTextRule(Character, call); }
Outcome HandleHex(const OperatorCall& call) { return ApplyTextRule(HexDigits, call); }
Outcome HandleBin(const OperatorCall& call) { return ApplyTextRule(BinaryDigits, call); }
Outcome HandleUnhex(const std::string& digits) { return FromDigits(digits, Radix::kHexadecimal); }
Outcome HandleUnbin(const std::string& digits) { return FromDigits(digits, Radix::kBinary); }

Outcome HandleBytes(const std::string& digits) {
  std::string text;
  // Two digits at most make a value up to 0xFF, so the cast loses nothing.
  for (const std::uint16_t byte : HexGroups(digits, 2)) AppendChar(text, static_cast<char>(byte));
  return text;
}

Outcome HandleWords(const std::string& digits) {
  std::string text;
  for (const std::uint16_t word : HexGroups(digits, 4)) AppendWordChars(text, word);
  return text;
}

}  // namespace mor
