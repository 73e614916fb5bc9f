#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace mor {

// As much of a text as is ever shown.
inline constexpr std::size_t kMaxTextSize = 49152;

struct LoadedText {
  std::size_t length = 0;
  bool truncated = false;  // The file goes on behind it.
};

// Reads up to kMaxTextSize bytes to the start of the buffer.
std::optional<LoadedText> TextViewLoadFile(const Dos& dos, std::string_view name,
                                           MutableBytes buffer);

struct TextLines {
  std::vector<std::string_view> lines;  // Views into the text, cut to 255 characters.
  int longest = 0;                      // Uncut, and with the LF of the CR LF before it.
};

// CR ends a line, with or without an LF behind it. Only in a text with no CR does LF end one.
TextLines SplitTextLines(std::string_view text);

}  // namespace mor
