#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "framework/memory/string_bound.h"

namespace mor {

// A view of texts that are separated by NULs and closed by an end marker, or by the end of the run:
//
//   constexpr TextTable kAnswers("No\0" "Yes\0" "\3");
class TextTable {
 public:
  static constexpr char kEndMarker = '\3';

  constexpr TextTable() = default;

  constexpr explicit TextTable(std::string_view run, char end_marker = kEndMarker)
      : texts_(run.substr(0, run.find(end_marker))) {}

  // Takes the whole literal, where a string_view would stop at its first NUL.
  template <std::size_t Size>
  constexpr explicit TextTable(const char (&literal)[Size], char end_marker = kEndMarker)
      : TextTable(std::string_view(literal, Size - 1), end_marker) {}

  // Everything before the end marker.
  constexpr std::string_view Texts() const { return texts_; }

 private:
  std::string_view texts_;
};

constexpr int TextTableCount(const TextTable& table) {
  const std::string_view texts = table.Texts();
  const bool last_is_open = !texts.empty() && texts.back() != '\0';
  return static_cast<int>(std::ranges::count(texts, '\0')) + (last_is_open ? 1 : 0);
}

// Entry n, however long. 0 gives entry 1, and a number past the end an empty text.
constexpr std::string_view TextTableLocate(const TextTable& table, int n) {
  std::string_view rest = table.Texts();
  for (; n > 1; --n) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  return rest.substr(0, rest.find('\0'));
}

// The same, cut to the length of a string.
constexpr std::string_view TextTableEntry(const TextTable& table, int n) {
  return TextTableLocate(table, n).substr(0, kMaxString);
}

constexpr int TextTableEntryLength(const TextTable& table, int n) {
  return static_cast<int>(TextTableLocate(table, n).size());
}

}  // namespace mor
