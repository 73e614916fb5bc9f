#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mor {

inline constexpr std::size_t kMaxCommandLine = 255;

// What the placeholders of a configured command line stand for.
struct Placeholders {
  std::string_view full_name;     // %P
  std::string_view directory;     // %D
  std::string_view file_name;     // %F
  std::string_view loader_name;   // %T
  std::string_view special_data;  // %S, and its "|" fields as %U1, %U2...
};

// Fills in the placeholders. What is inserted is never searched for placeholders itself.
std::string BuildEmulatorCommandline(std::string_view command_line, const Placeholders& values);

}  // namespace mor
