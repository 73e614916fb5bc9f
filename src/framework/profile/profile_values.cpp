#include "framework/profile/profile_values.h"

#include <cmath>

#include "framework/text/fields.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

using Complaint = std::optional<ProfileErrorCode>;

constexpr NumberSyntax kNumberSyntax{
    .allow_sign = true, .allow_exponent = true, .comma_as_point = true};

template <typename Number, typename Parsed>
Complaint Store(const WholeValue<Number>& value, const std::optional<Parsed>& parsed) {
  if (!parsed) return ProfileErrorCode::kInvalidValue;
  const Real number = parsed->value;
  if (!value.Admits(number)) return ProfileErrorCode::kOutOfRange;
  *value.variable = static_cast<Number>(std::round(number.Value()));
  return std::nullopt;
}

Complaint ParseByteValue(const ByteValue& value, std::string_view text) {
  return Store(value, TextToWord(text));
}

Complaint ParseIntValue(const IntValue& value, std::string_view text) {
  return Store(value, TextToInt(text, {.allow_sign = true}));
}

Complaint ParseWordValue(const WordValue& value, std::string_view text) {
  return Store(value, TextToWord(text));
}

Complaint ParseLongValue(const LongValue& value, std::string_view text) {
  return Store(value, TextToReal(text, kNumberSyntax));
}

Complaint ParseEnumValue(const EnumValue& value, std::string_view text, std::string_view words) {
  if (words.empty()) return ParseByteValue(value, text);
  std::string rest(text);
  const int word = TakeKeywordOfList(rest, words, LetterCase::kIgnored);
  if (word == 0) return ProfileErrorCode::kInvalidValue;
  return Store(value, std::optional(ParsedNumber<int>{.value = word - 1}));
}

Complaint ParseBoolValue(const BoolValue& value, std::string_view text, std::string_view words) {
  std::uint8_t number = *value.variable;
  const Complaint complaint = ParseEnumValue({{.variable = &number, .maximum = 1}}, text, words);
  *value.variable = number != 0;
  return complaint && !words.empty() ? ProfileErrorCode::kInvalidValue : complaint;
}

Complaint ParseRealValue(const RealValue& value, std::string_view text) {
  const auto parsed = TextToReal(text, kNumberSyntax);
  if (!parsed) return ProfileErrorCode::kInvalidValue;
  if (!value.Admits(parsed->value)) return ProfileErrorCode::kOutOfRange;
  *value.variable = parsed->value * value.scale;
  return std::nullopt;
}

Complaint ParseStringValue(const StringValue& value, std::string_view piece) {
  std::string kept(piece);
  KeepCharsInSet(kept, value.characters);
  if (!AppendString(*value.variable, kept, value.max_length)) return ProfileErrorCode::kStringCut;
  if (kept.size() != piece.size()) return ProfileErrorCode::kCharsRemoved;
  return std::nullopt;
}

constexpr int PadWidth(int width) { return ProfileSyntax::PadValues ? width : 1; }

std::string FormatEnumValue(std::uint8_t value, std::string_view words) {
  const int width = PadWidth(WidestField(words));
  const std::string word = GetField(words, value + 1);
  if (word.empty()) return WordToText(value, width);
  return word + Blanks(width - LengthOf(word));
}

// Each is padded to the widest number of its type.
std::string FormatByteValue(std::uint8_t value) { return WordToText(value, PadWidth(3)); }
std::string FormatIntValue(std::int16_t value) { return IntToText(value, PadWidth(6)); }
std::string FormatWordValue(std::uint16_t value) { return WordToText(value, PadWidth(5)); }
std::string FormatLongValue(std::int32_t value) { return IntToText(value, PadWidth(11)); }

std::string FormatRealValue(const RealValue& value) {
  return RealToShortText(*value.variable / value.scale);
}

}  // namespace

std::optional<ProfileErrorCode> ParseValue(const ProfileValue& value, std::string_view text,
                                           std::string_view words) {
  if (!HasVariable(value)) return ProfileErrorCode::kNoVariable;
  if (text.empty()) return std::nullopt;
  return std::visit(Overloaded{
                        [&](const EnumValue& v) { return ParseEnumValue(v, text, words); },
                        [&](const BoolValue& v) { return ParseBoolValue(v, text, words); },
                        [&](const ByteValue& v) { return ParseByteValue(v, text); },
                        [&](const IntValue& v) { return ParseIntValue(v, text); },
                        [&](const WordValue& v) { return ParseWordValue(v, text); },
                        [&](const LongValue& v) { return ParseLongValue(v, text); },
                        [&](const RealValue& v) { return ParseRealValue(v, text); },
                        [&](const StringValue& v) { return ParseStringValue(v, text); },
                    },
                    value);
}

std::string FormatValue(const ProfileValue& value, std::string_view words) {
  if (!HasVariable(value)) return {};
  return std::visit(Overloaded{
                        [&](const EnumValue& v) { return FormatEnumValue(*v.variable, words); },
                        [&](const BoolValue& v) { return FormatEnumValue(*v.variable, words); },
                        [](const ByteValue& v) { return FormatByteValue(*v.variable); },
                        [](const IntValue& v) { return FormatIntValue(*v.variable); },
                        [](const WordValue& v) { return FormatWordValue(*v.variable); },
                        [](const LongValue& v) { return FormatLongValue(*v.variable); },
                        [](const RealValue& v) { return FormatRealValue(v); },
                        [](const StringValue& v) { return *v.variable; },
                    },
                    value);
}

bool HasVariable(const ProfileValue& value) {
  return std::visit([](const auto& typed) { return typed.variable != nullptr; }, value);
}

}  // namespace mor
