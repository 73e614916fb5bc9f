#include "framework/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr int kMaxDecimals = 11;

// Every decimal number of 11 digits survives in a real, and most of 12 do.
constexpr int kSureDigits = 11;
constexpr int kShownDigits = 12;
constexpr int kAllDigits = std::numeric_limits<double>::max_digits10;

// Up to here a real holds every whole number.
constexpr double kLargestExactWhole = 0x1p40;

template <typename... Arguments>
std::string ToChars(Arguments... arguments) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...);
  return {buffer.data(), result.ptr};
}

// "d.ddde+xx"
std::string Scientific(double magnitude, int digits) {
  return ToChars(magnitude, std::chars_format::scientific, digits - 1);
}

// A number that is not negative, as a row of digits with a point somewhere among them.
struct DecimalDigits {
  std::string digits;
  int point = 0;  // The number of digits before it. They may be more than there are, or negative.
};

DecimalDigits DigitsOf(double magnitude, int count) {
  std::string text = Scientific(magnitude, count);
  const int exponent = std::stoi(text.substr(text.find('e') + 1));
  std::erase(text, '.');
  return {.digits = text.substr(0, count), .point = exponent + 1};
}

// Whether only the last bit tells the real from a number of few digits, as 1.1 * 9 from 9.9.
bool IsNearlyShort(double magnitude) {
  const double last_bit = std::ldexp(1.0, std::ilogb(magnitude) - Real::kFractionBits);
  const std::optional<Real> rounded = DecimalToReal(Scientific(magnitude, kSureDigits));
  return rounded && std::abs(rounded->Value() - magnitude) <= last_bit;
}

// The digits of a real without the noise of its binary form.
DecimalDigits MeaningfulDigits(double magnitude, int decimals) {
  DecimalDigits all = DigitsOf(magnitude, kAllDigits);
  if (magnitude <= kLargestExactWhole && magnitude == std::trunc(magnitude)) return all;
  if (IsNearlyShort(magnitude)) return DigitsOf(magnitude, kSureDigits);
  if (all.point + decimals < kShownDigits) return all;  // They are rounded later, and only once.
  return DigitsOf(magnitude, kShownDigits);
}

// Adds 1 to a row of digits that is not all nines.
void Increment(std::string& digits) {
  auto digit = digits.rbegin();
  for (; *digit == '9'; ++digit) *digit = '0';
  ++*digit;
}

// Always with a point, even when no decimal follows it.
std::string FixedPoint(Real real, int decimals) {
  auto [digits, point] = MeaningfulDigits(Abs(real).Value(), decimals);

  const int zeros = std::max(-point, 0) + 1;  // At least one, to take a carry.
  digits.insert(0, zeros, '0');
  point += zeros;

  digits.resize(point + decimals + 1, '0');
  const bool round_up = digits.back() >= '5';
  digits.pop_back();
  if (round_up) Increment(digits);

  const std::size_t first = digits.find_first_not_of('0');
  const bool negative = real < 0 && first != std::string::npos;
  digits.insert(point, 1, '.');
  digits.erase(0, std::min<std::size_t>(first, point - 1));
  return negative ? '-' + digits : digits;
}

void DropFinalPoint(std::string& text) {
  if (text.ends_with('.')) text.pop_back();
}

}  // namespace

std::string WordToText(std::uint16_t word, int width) { return IntToText(word, width); }

std::string IntToText(int value, int width) {
  return RightAligned(ToChars(value), width, NumberFillChar);
}

std::string WordToRadixText(std::uint16_t word, Radix radix, int width, char fill) {
  return RightAligned(UpperCaseOf(ToChars(word, static_cast<int>(radix))), width, fill);
}

std::string RealToText(Real real, int width, int decimals) {
  std::string text = FixedPoint(real, std::clamp(decimals, 0, kMaxDecimals));
  DropFinalPoint(text);
  return RightAligned(text, width, NumberFillChar);
}

std::string RealToShortText(Real real, int min_decimals, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::string text = FixedPoint(real, decimals);
  for (; decimals > min_decimals && text.ends_with('0'); --decimals) text.pop_back();
  DropFinalPoint(text);
  return text;
}

void AppendHexByte(std::string& text, std::uint8_t byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  AppendChar(text, kDigits[byte >> 4]);
  AppendChar(text, kDigits[byte & 0x0F]);
}

std::string ByteToHex(std::uint8_t byte) {
  std::string text;
  AppendHexByte(text, byte);
  return text;
}

std::string WordToHex(std::uint16_t word) { return ByteToHex(word >> 8) + ByteToHex(word & 0xFF); }

std::string AddressText(std::uint32_t address) {
  return UpperCaseOf(WordToHex(address >> 16) + ':' + WordToHex(address & 0xFFFF));
}

}  // namespace mor
