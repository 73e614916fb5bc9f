#pragma once

#include <string>
#include <string_view>

namespace mor {

// The format with its first "HH", "MM" and "SS" filled in.
std::string FormatTime(std::string_view format, int hour, int minute, int second);

// The format with its first "DD", "MM", and "YYYY" or else "YY", filled in.
std::string FormatDate(std::string_view format, int day, int month, int year);

// Writes the value as two digits over the first occurrence of a two-letter code.
void PutDateTimeField(int value, std::string_view code, std::string& text);

}  // namespace mor
