/*
 * Fills in a date or time by writing digits over the first occurrence of each code in a copy of
 * the format. Values are padded to the length of their code, so the text around them does not
 * move.
 */
#include "framework/text/date_text.h"

#include <cstddef>

#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// The text keeps its length. False when it lacks the code.
bool Overwrite(std::string& text, std::string_view code, std::string_view digits) {
  const std::size_t start = text.find(code);
  if (start == std::string::npos) return false;
  // A value that is too long keeps its leading digits: 123 over "HH" leaves "12".
  text.replace(start, code.size(), digits.substr(0, code.size()));
  return true;
}

}  // namespace

std::string FormatTime(std::string_view format, int hour, int minute, int second) {
  std::string text(format);
  PutDateTimeField(hour, "HH", text);
  PutDateTimeField(minute, "MM", text);
  PutDateTimeField(second, "SS", text);
  return text;
}

std::string FormatDate(std::string_view format, int day, int month, int year) {
  std::string text(format);
  PutDateTimeField(day, "DD", text);
  PutDateTimeField(month, "MM", text);
  // The long code has to be tried first, because "YY" also matches the front of "YYYY" and would
  // turn it into "24YY".
  if (!Overwrite(text, "YYYY", IntToText(year, 4))) PutDateTimeField(year % 100, "YY", text);
  return text;
}

void PutDateTimeField(int value, std::string_view code, std::string& text) {
  Overwrite(text, code, RightAligned(IntToText(value), 2, '0'));
}

}  // namespace mor
