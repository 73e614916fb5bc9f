/*
 * Turns a profile template and its descriptors into a flat list of lines for the settings window,
 * and moves values between text and variables. BuildConfigItems makes the list, RenderItemLine
 * draws a line of it, ItemValueText offers a value for editing and ParseItemValue takes the edited
 * text back. The items hold pointers to sections, keys and variables, so template and variables
 * must outlive the list, and a stored value shows up the next time its line is rendered.
 */
#include "apps/setup/config_items.h"

#include <type_traits>

#include "framework/desk/line_input.h"
#include "framework/profile/profile_values.h"
#include "framework/text/fields.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

constexpr int kKeyFrame = 5;  // The indent, the brackets and a blank.

// A key owns a run of descriptors, from first_descriptor on, which must lie within the span.
// Numbering starts again at 1 with each descriptor, so each one opens a line with the key's name
// in RenderItemLine.
bool AddValueItems(const ProfileSection& section, const ProfileKey& key,
                   ProfileDescriptors descriptors, ConfigItems& items) {
  for (const auto& descriptor : descriptors.subspan(key.first_descriptor, key.descriptor_count)) {
    int number = 0;
    for (const ProfileValue& value : descriptor.values) {
      if (!RecordListAdd(items, {&section, &key, value, ++number})) return false;
    }
  }
  return true;
}

// Words are fields counted from 1 while enum and bool variables count from 0, so a bool of false
// shows the first word and true the second. The last lambda takes every kind that has no lambda of
// its own, as a whole number.
std::string FormatItemValue(const ConfigItem& item) {
  const std::string& words = item.key->words;
  return std::visit(
      Overloaded{
          [&](const EnumValue& value) { return GetField(words, *value.variable + 1); },
          [&](const BoolValue& value) { return GetField(words, *value.variable + 1); },
          [](const RealValue& value) { return RealToShortText(*value.variable); },
          [](const StringValue& value) { return QuoteChar + *value.variable + QuoteChar; },
          [](const auto& whole) { return IntToText(*whole.variable); },
      },
      item.value);
}

template <typename Variable>
bool StoreWord(Variable& variable, std::string text, std::string_view words) {
  // The text is a copy because TakeKeywordOfList may eat from it. A result of 0 means no match,
  // and a key without words is refused without a search; in both cases the variable keeps its
  // value.
  const int word = words.empty() ? 0 : TakeKeywordOfList(text, words, LetterCase::kIgnored);
  if (word != 0) variable = static_cast<Variable>(word - 1);
  return word != 0;
}

// A whole number may be typed with a fraction, which is dropped.
template <typename Value>
bool StoreNumber(const Value& value, std::string_view text) {
  const auto number = TextToReal(
      text,
      {.skip_blanks = true, .allow_sign = true, .allow_exponent = true, .comma_as_point = true});
  // The limits are tested on the number as typed, before the cast drops the fraction: 2.7 for a
  // whole variable is tested as 2.7 and stored as 2. Testing first also keeps the cast from
  // getting a number that the value does not admit.
  if (!number || !value.Admits(number->value)) return false;
  using Variable = std::remove_pointer_t<decltype(value.variable)>;
  *value.variable = static_cast<Variable>(number->value.Value());
  return true;
}

// The variable is cleared only once the text has proved to be a quoted token, so a refused text
// leaves the old string in place. After that the answer is true, however much ParseValue filters
// out.
bool StoreString(const StringValue& value, std::string_view text) {
  const std::optional<DecodedToken> token = DecodeQuotedToken(text, {.skip_blanks = true});
  if (!token) return false;
  value.variable->clear();
  // Filtered and cut as if it came from the file, and as quietly.
  ParseValue(value, token->text, /*words=*/"");
  return true;
}

}  // namespace

// Stops at the first item that cannot be added and leaves the earlier ones in the list, so after
// false the list is incomplete.
bool BuildConfigItems(const ProfileTemplate& profile, ProfileDescriptors descriptors,
                      bool separators, ConfigItems& items) {
  for (const ProfileSection& section : profile.Sections()) {
    // The count is tested so that no gap stands above the first section; an empty item, with
    // neither section nor key, is the gap.
    if (separators && RecordListCount(items) > 0 && !RecordListAdd(items, {})) return false;
    if (!RecordListAdd(items, {.section = &section})) return false;
    for (const ProfileKey& key : section.keys) {
      if (!AddValueItems(section, key, descriptors, items)) return false;
    }
  }
  return true;
}

// The equals signs of a section stand below one another: with a key width of 15 the field is 20
// wide, which is 3 for the indent and bracket, 15 for the name, 1 for the closing bracket and a
// blank. Further values start with as many blanks and a comma in place of the sign, so their texts
// line up as well.
std::string RenderItemLine(const ConfigItem& item, bool key_on_every_value) {
  if (!item.IsValue()) return item.section ? item.section->name : "";
  const int width = SectionKeyWidth(*item.section) + kKeyFrame;
  const bool with_key = item.value_number == 1 || key_on_every_value;
  return (with_key ? LeftInField("  <" + item.key->name + ">", width) + "= "
                   : Blanks(width) + ", ") +
         FormatItemValue(item);
}

// A string goes through QuotedForEditing, the counterpart of DecodeQuotedToken in StoreString.
// Other kinds are offered just as they are shown, with the cursor mark behind the last character.
std::optional<std::string> ItemValueText(const ConfigItem& item) {
  if (!item.IsValue()) return std::nullopt;
  if (const auto* text = std::get_if<StringValue>(&item.value)) {
    return QuotedForEditing(*text->variable);
  }
  return FormatItemValue(item) + CursorMark;
}

// The item is const, yet its variable changes, as the value holds only a pointer to it. Headings
// and gaps are refused. Enum and bool go by the key's words, strings by their quotes, and
// everything else is read as a number.
bool ParseItemValue(const ConfigItem& item, std::string_view text) {
  if (!item.IsValue()) return false;
  const auto store_word = [&](auto& variable) {
    return StoreWord(variable, std::string(text), item.key->words);
  };
  return std::visit(Overloaded{
                        [&](const EnumValue& value) { return store_word(*value.variable); },
                        [&](const BoolValue& value) { return store_word(*value.variable); },
                        [&](const StringValue& value) { return StoreString(value, text); },
                        [&](const auto& number) { return StoreNumber(number, text); },
                    },
                    item.value);
}

}  // namespace mor
