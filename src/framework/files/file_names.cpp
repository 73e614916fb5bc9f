#include "framework/files/file_names.h"

#include <algorithm>
#include <array>

#include "framework/files/command_line.h"
#include "framework/files/dos_vars.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// "x" stands for a digit from 1 to 9.
constexpr std::array<std::string_view, 6> DeviceNames = {"CON",  "AUX",  "PRN",
                                                         "COMx", "LPTx", "NUL"};

bool IsDeviceName(std::string_view name) {
  std::string pattern = UpperCaseOf(name);
  if (pattern.size() == 4 && pattern.back() >= '1' && pattern.back() <= '9') pattern.back() = 'x';
  return std::ranges::find(DeviceNames, pattern) != DeviceNames.end();
}

}  // namespace

std::string NormalizePath(const Dos& dos, std::string_view path, std::size_t max_length,
                          bool expand) {
  if (path.empty()) return {};
  Expansion expanded{.text = std::string(path)};
  // Only the DOS form is cut: the host spelling of a path may be far longer.
  if (expand) expanded = ExpandDosVars(dos, path, std::string::npos);
  if (expanded.replaced) return {};
  return dos.FullPath(expanded.text).substr(0, max_length);
}

std::string FullFileName(const Dos& dos, std::string_view name) {
  if (IsDeviceName(name)) return UpperCaseOf(name);
  // Never cut: the longest name in the deepest directory would become that of another file.
  return dos.FullPath(name);
}

std::string FullProgramName(const Dos& dos, std::string_view command_line) {
  // A host path is full already, and names exactly the program that the user means.
  if (command_line.starts_with('/')) return std::string(command_line);
  const std::string_view program = command_line.substr(0, command_line.find(BlankChar));
  return FullFileName(dos, program)
      .append(command_line.substr(program.size()))
      .substr(0, kMaxCommandLine);
}

bool HasNoExtension(const Dos& dos, std::string_view name) {
  return CharPos('.', FullFileName(dos, name)) == 0;
}

std::string AddDefaultExtension(const Dos& dos, std::string_view name, std::string_view extension) {
  std::string extended(name);
  if (HasNoExtension(dos, name)) extended += extension.substr(0, kMaxDottedExtension);
  return extended;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && CharPos(path.back(), "\\/:") == 0) path += path.front() == '/' ? '/' : '\\';
  return path.append(name);
}

std::string ShortenPath(std::string_view path, int width) {
  std::string whole = BlanksRemoved(path);
  if (LengthOf(whole) <= width) return whole;
  std::string shortened = "...";
  const std::string tail = RightPart(whole, width - LengthOf(shortened));
  return shortened.append(tail, std::min(tail.find('\\'), tail.size()));
}

FileNameParts SplitFileName(std::string_view name) {
  const std::string compact = BlanksRemoved(name.substr(0, kMaxFileName));
  const std::size_t dot = compact.find('.');
  return {
      .base = compact.substr(0, std::min(dot, kMaxBase)),
      .extension = dot == std::string::npos ? "." : compact.substr(dot, kMaxDottedExtension),
  };
}

}  // namespace mor
