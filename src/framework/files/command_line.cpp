#include "framework/files/command_line.h"

#include "framework/text/char_set.h"
#include "framework/text/fields.h"

namespace mor {
namespace {

// Takes the up to three digits behind "%U", and gives the field that they name.
std::string TakeSpecialField(std::string_view& rest, std::string_view special_data) {
  constexpr int kMaxDigits = 3;
  constexpr int kMaxField = 255;
  int number = 0;
  for (int digits = 0; digits < kMaxDigits && !rest.empty() && IsDigit(rest.front()); ++digits) {
    number = number * 10 + (rest.front() - '0');
    rest.remove_prefix(1);
  }
  return number >= 1 && number <= kMaxField ? GetField(special_data, number) : "";
}

// Moves the text of a placeholder at the front of `rest` to the end of `line`.
bool ReplacePlaceholder(std::string_view placeholder, std::string_view text, std::string_view& rest,
                        std::string& line) {
  if (!rest.starts_with(placeholder)) return false;
  rest.remove_prefix(placeholder.size());
  line += text;
  return true;
}

}  // namespace

std::string BuildEmulatorCommandline(std::string_view command_line, const Placeholders& values) {
  std::string line;
  std::string_view rest = command_line;
  const auto replace = [&](std::string_view placeholder, std::string_view text) {
    return ReplacePlaceholder(placeholder, text, rest, line);
  };
  while (!rest.empty()) {
    if (replace("%P", values.full_name) || replace("%D", values.directory) ||
        replace("%F", values.file_name) || replace("%T", values.loader_name) ||
        replace("%S", values.special_data)) {
      continue;
    }
    if (replace("%U", "")) {
      line += TakeSpecialField(rest, values.special_data);
    } else {
      line += rest.front();
      rest.remove_prefix(1);
    }
  }
  return line.substr(0, kMaxCommandLine);
}

}  // namespace mor
