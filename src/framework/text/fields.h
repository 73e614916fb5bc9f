#pragma once

#include <string>
#include <string_view>
#include <vector>

// A field string holds a list: "red|green|blue". Fields count from 1, and there is always one more
// than there are separators, so the empty string has one empty field.

namespace mor {

inline constexpr char FieldSeparator = '|';

// Takes the first field and its separator off the front of `text`.
std::string_view TakeField(std::string_view& text, char separator);
// Views into `text`.
std::vector<std::string_view> SplitFields(std::string_view text, char separator = FieldSeparator);

int FieldCount(std::string_view text, char separator = FieldSeparator);

// 0 gives the first field, and a number past the end an empty one.
std::string GetField(std::string_view text, int n);
std::string GetFieldBy(std::string_view text, int n, char separator);
int FieldLength(std::string_view text, int n);

// The length of the longest field.
int WidestField(std::string_view text);

// The characters that are not separators.
int FieldCharCount(std::string_view text);

// Drops its separator too. False for the empty string.
bool DropFirstField(std::string& text);

// "||a|||b|" becomes "a|b".
void DropEmptyFields(std::string& text);

}  // namespace mor
