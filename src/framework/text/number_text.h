#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/real.h"

namespace mor {

inline constexpr char NumberFillChar = ' ';   // In front of a right-aligned number.
inline constexpr char NumberBlankChar = ' ';  // What the parsers skip.

enum class Radix { kBinary = 2, kOctal = 8, kDecimal = 10, kHexadecimal = 16 };

// Numbers to text. `width` is the least number of columns; the number stands at their right.

std::string WordToText(std::uint16_t word, int width = 1);
std::string IntToText(int value, int width = 1);
std::string WordToRadixText(std::uint16_t word, Radix radix, int width, char fill);  // Upper case.

// Fixed point with at most 11 decimals, halves rounded away from zero. Digits beyond the precision
// of a real, about 12, are shown as 0.
std::string RealToText(Real real, int width, int decimals);

// The same without trailing zeros, apart from the first `min_decimals` digits.
std::string RealToShortText(Real real, int min_decimals = 0, int decimals = 15);

// Lower case.
void AppendHexByte(std::string& text, std::uint8_t byte);
std::string ByteToHex(std::uint8_t byte);
std::string WordToHex(std::uint16_t word);

// The high word as the segment and the low one as the offset: "0F3A:01C0".
std::string AddressText(std::uint32_t address);

// Text to numbers.

struct NumberSyntax {
  int position = 1;             // Where the number starts in the text.
  bool skip_blanks = false;     // In front of it.
  bool allow_sign = false;      // Not for words.
  bool allow_exponent = false;  // Only for reals: "E", a sign, one or two digits.
  bool comma_as_point = false;  // Only for reals.
};

template <typename Number>
struct ParsedNumber {
  Number value{};
  int count = 0;  // The characters read, with blanks and sign.

  bool operator==(const ParsedNumber&) const = default;
};

// The number ends at the first character that cannot belong to it, and a whole number after five
// digits. Nothing when there is no number, or one that its type cannot hold.
std::optional<ParsedNumber<std::uint16_t>> TextToWord(std::string_view text,
                                                      NumberSyntax syntax = {});
std::optional<ParsedNumber<std::int16_t>> TextToInt(std::string_view text,
                                                    NumberSyntax syntax = {});
std::optional<ParsedNumber<Real>> TextToReal(std::string_view text, NumberSyntax syntax = {});

// The same, deleting from the text what was read. A failure leaves the text alone.
std::optional<std::uint16_t> TakeWord(std::string& text, NumberSyntax syntax = {});
std::optional<std::int16_t> TakeInt(std::string& text, NumberSyntax syntax = {});
std::optional<Real> TakeReal(std::string& text, NumberSyntax syntax = {});

// The whole text as one decimal number, such as "-1.5E3".
std::optional<Real> DecimalToReal(std::string_view text);

// The whole text, with blanks anywhere. The count is that of the digits.
std::optional<ParsedNumber<std::uint16_t>> RadixTextToWord(std::string_view text, Radix radix);

}  // namespace mor
