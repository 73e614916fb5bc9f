#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

// The full form of a path, cut to `max_length`; an empty path stays empty. With `expand`, %NAME%
// references are expanded first, and a replacing value among them empties the path.
std::string NormalizePath(const Dos& dos, std::string_view path, std::size_t max_length,
                          bool expand);

// The full form of a name. A device name, such as "prn", is only turned into upper case.
std::string FullFileName(const Dos& dos, std::string_view name);

// A command line with its program, the text before the first blank, made full.
std::string FullProgramName(const Dos& dos, std::string_view command_line);

// A dot anywhere in the full name counts as an extension, even one in a directory's name.
bool HasNoExtension(const Dos& dos, std::string_view name);
// `extension` includes its dot.
std::string AddDefaultExtension(const Dos& dos, std::string_view name, std::string_view extension);

// The path of `name` in `directory`, which may be empty or a root.
std::string JoinPath(std::string_view directory, std::string_view name);

// The path without blanks if that fits, else "..." and as many whole trailing names as do.
std::string ShortenPath(std::string_view path, int width);

inline constexpr std::size_t kMaxBase = 8;
inline constexpr std::size_t kMaxDottedExtension = 4;

struct FileNameParts {
  std::string base;
  std::string extension;  // With its dot; "." alone for a name that has none.
};

FileNameParts SplitFileName(std::string_view name);

}  // namespace mor
