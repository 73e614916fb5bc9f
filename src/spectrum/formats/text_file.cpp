/*
 * Loads the start of a text file into the caller's buffer, and splits a text into lines that point
 * into it, so the text has to outlive them.
 */
#include "spectrum/formats/text_file.h"

#include <algorithm>

#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {

std::optional<LoadedText> TextViewLoadFile(const Dos& dos, std::string_view name,
                                           MutableBytes buffer) {
  std::optional<DosFile> file = dos.Open(name);
  if (!file) return std::nullopt;
  const std::optional<std::size_t> length =
      file->ReadAt(0, buffer.first(std::min(buffer.size(), kMaxTextSize)));
  const std::optional<std::uint64_t> size = file->Size();
  if (!length || !file->Close()) return std::nullopt;
  // An unknown size counts as truncated.
  return LoadedText{.length = *length, .truncated = !size || *size > *length};
}

TextLines SplitTextLines(std::string_view text) {
  const char line_end = text.find('\r') != std::string_view::npos ? '\r' : '\n';
  TextLines split{.lines = SplitFields(text, line_end)};
  for (std::string_view& line : split.lines) {
    // Measured before the LF is dropped and the line cut: in ab CR LF cd the second line counts 3.
    split.longest = std::max(split.longest, LengthOf(line));
    if (line.starts_with('\n')) line.remove_prefix(1);
    line = line.substr(0, kMaxString);
  }
  return split;
}

}  // namespace mor
