/*
 * Reads and edits lists held in one string. TakeField is the basic step: it returns the front
 * field and shortens the caller's view, and splitting, lookup and measuring repeat it. The views
 * it returns last only as long as the characters they point to.
 */
#include "framework/text/fields.h"

#include <algorithm>
#include <cstddef>

#include "framework/text/strings.h"

namespace mor {

std::string_view TakeField(std::string_view& text, char separator) {
  const std::string_view field = text.substr(0, text.find(separator));
  // The last field has no separator behind it, so the count is limited to what is left.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields(FieldCount(text, separator));
  // Counting the fields beforehand keeps an empty last one: "a|" gives "a" and "". A loop that ran
  // until the text was empty would lose it.
  for (std::string_view& field : fields) field = TakeField(text, separator);
  return fields;
}

int FieldCount(std::string_view text, char separator) {
  return static_cast<int>(std::ranges::count(text, separator)) + 1;
}

std::string GetField(std::string_view text, int n) { return GetFieldBy(text, n, FieldSeparator); }

std::string GetFieldBy(std::string_view text, int n, char separator) {
  for (; n > 1 && !text.empty(); --n) TakeField(text, separator);
  return LeftPart(TakeField(text, separator), kMaxString);
}

int FieldLength(std::string_view text, int n) { return LengthOf(GetField(text, n)); }

int WidestField(std::string_view text) {
  int widest = 0;
  while (!text.empty()) widest = std::max(widest, LengthOf(TakeField(text, FieldSeparator)));
  return widest;
}

int FieldCharCount(std::string_view text) { return LengthOf(text) - (FieldCount(text) - 1); }

bool DropFirstField(std::string& text) {
  if (text.empty()) return false;
  const std::size_t separator = text.find(FieldSeparator);
  text.erase(0, separator == std::string::npos ? separator : separator + 1);
  return true;
}

void DropEmptyFields(std::string& text) {
  // The fields are views into `text`, so the result is built apart from it.
  std::string kept;
  for (const std::string_view field : SplitFields(text)) {
    if (!kept.empty() && !field.empty()) kept += FieldSeparator;
    kept += field;
  }
  text = kept;
}

}  // namespace mor
