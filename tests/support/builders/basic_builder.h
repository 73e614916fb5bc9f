#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/bytes.h"

namespace mor {

Bytes Joined(std::initializer_list<Bytes> parts);

// In the small-integer form where that can hold the value.
Bytes FiveByteNumber(double value);

// Codes to build a line from: BasicLine(10, Keyword("GO TO") + Literal(10)).
std::string Keyword(std::string_view name);
std::string Literal(int value);  // The digits and their hidden number.

Bytes BasicLine(std::uint16_t number, std::string_view codes);

// Items of the variables area. Names are in lower case.
Bytes NumberVariable(std::string_view name, double value);
Bytes StringVariable(char letter, std::string_view text);
Bytes NumberArray(char letter, const std::vector<int>& dimensions,
                  const std::vector<double>& values);
Bytes CharacterArray(char letter, const std::vector<int>& dimensions, std::string_view characters);

struct ForLoop {
  double value = 1;
  double limit = 10;
  double step = 1;
  std::uint16_t line = 0;
  std::uint8_t statement = 0;
};
Bytes ForVariable(char letter, const ForLoop& loop);

}  // namespace mor
