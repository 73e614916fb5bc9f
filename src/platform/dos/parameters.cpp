/*
 * Translates command lines in both directions. DosParameters turns the host paths that a program
 * was started with into DOS form, looking up bare names in the directory that "/D=" gives. For a
 * child program, SplitParameterText cuts a DOS parameter text into arguments, and HostArgument
 * replaces the DOS paths inside one of them with host spellings. Text that names no path is passed
 * on as it is.
 */
#include "platform/dos/parameters.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/dos/host_path.h"
#include "platform/dos/short_names.h"

namespace mor {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kListSeparators = ",;";
constexpr std::size_t kShortestOption = 2;  // "-t" or "/T".

struct Assignment {
  std::string key;  // With its "=".
  std::string value;

  bool NamesDirectory() const { return !value.empty() && DosUpperCase(key).ends_with("/D="); }
};

Assignment SplitAssignment(const std::string& argument) {
  const std::size_t sign = argument.find('=');
  // Without a sign the whole argument is the key, and its empty value makes DosParameters pass it
  // on unchanged. Otherwise the first "=" counts: "A=B=C" gives "A=" and "B=C".
  if (sign == kNotFound) return {argument, ""};
  return {argument.substr(0, sign + 1), argument.substr(sign + 1)};
}

std::string DosFileValue(std::string_view value, const DriveLocation& directory,
                         const PathResolver& paths) {
  // `value` must not be empty. A closing slash of either kind is taken off for the lookup and
  // comes back as a backslash, so "tapes/" is looked up as "tapes". A lone "/" leaves an empty
  // name and is resolved as a path.
  const std::string closing = kSeparators.find(value.back()) != kNotFound ? "\\" : "";
  const std::string_view name = value.substr(0, value.size() - closing.size());
  if (name.empty() || DriveLetterOf(name) || name.find_first_of(kSeparators) != kNotFound) {
    const std::string path = paths.DosPath(paths.Resolve(value, directory));
    return path.ends_with('\\') ? path : path + closing;
  }
  // The program may look for it elsewhere, in the directory of its last run.
  const auto host_name = paths.names().HostNameOf(directory.host_path, name);
  if (!host_name) return PreferredShortName(name) + closing;
  return paths.names().ShortNameOf(directory.host_path, *host_name) + closing;
}

// Where a drive that exists, a colon and a backslash first stand.
std::size_t FindFullDosPath(std::string_view text, const PathResolver& paths) {
  // The search starts at 1 because a letter must stand before the colon. In "/F=D:\A.TAP" the
  // colon is at 4 and the result is 3 if the root of D: exists; if not, the search goes on.
  for (std::size_t colon = text.find(":\\", 1); colon != kNotFound;
       colon = text.find(":\\", colon + 1)) {
    const std::optional<char> drive = DriveLetterOf(text.substr(colon - 1));
    if (drive && IsHostDirectory(paths.drives().Root(*drive))) return colon - 1;
  }
  return kNotFound;
}

std::string HostSpelling(std::string_view dos_path, const PathResolver& paths) {
  std::string path = paths.Resolve(dos_path).host_path;
  // The closing backslash is carried over as a slash, except at the host's root, which already
  // ends in one.
  if (dos_path.ends_with('\\') && !path.ends_with('/')) path += '/';
  return path;
}

// A relative path must exist, and be spelled like a DOS name too: the "run" of "player run
// GAME.TAP" is a word, even beside a file of that name.
bool NamesSomethingHere(std::string_view text, const PathResolver& paths) {
  if (text.find('\\') != kNotFound) {
    const auto is_name = [](std::string_view name) {
      return IsDosName(name) || name == "." || name == "..";
    };
    const std::vector<std::string_view> names = PathPieces(text, "\\");
    return !names.empty() && std::ranges::all_of(names, is_name) &&
           IsHostEntry(paths.Resolve(text).host_path);
  }
  const bool spelled_like_name = text.find('.') != kNotFound ? IsDosName(text) : IsShortName(text);
  return spelled_like_name && IsHostFile(paths.Resolve(text).host_path);
}

// Where a relative path or a short name starts that runs to the end of the text.
std::size_t FindRelativeDosPath(std::string_view text, const PathResolver& paths) {
  // Once there is a "=", only the text behind the last one is tried: "/F=GAME.TAP" gives 3 if that
  // file exists.
  if (const std::size_t sign = text.rfind('='); sign != kNotFound) {
    return NamesSomethingHere(text.substr(sign + 1), paths) ? sign + 1 : kNotFound;
  }
  if (NamesSomethingHere(text, paths)) return 0;

  // A second "/" speaks for a host path such as "/usr/bin" and against an option.
  const bool is_option = text.find_first_of("-/") == 0 && text.find('/', 1) == kNotFound;
  if (!is_option) return kNotFound;
  // Without a sign between option and name, only a name with an extension is taken for one.
  for (std::size_t start = kShortestOption; text.find('.', start) != kNotFound; ++start) {
    const std::string_view rest = text.substr(start);
    // Longer candidates come first. In "-tGAME.TAP" the first one, from 2, is "GAME.TAP"; the
    // upper-case test passes over the remaining letters of a longer option in lower case.
    if (rest == DosUpperCase(rest) && NamesSomethingHere(rest, paths)) return start;
  }
  return kNotFound;
}

}  // namespace

std::vector<std::string> DosParameters(const std::vector<std::string>& arguments,
                                       const DriveLocation& start, const PathResolver& paths) {
  // This takes a pass of its own because "/D=" may stand behind the values that depend on it. The
  // last one counts, and each is resolved from the start directory, not from the one before.
  DriveLocation directory = start;
  for (const std::string& argument : arguments) {
    const Assignment assignment = SplitAssignment(argument);
    if (assignment.NamesDirectory()) directory = paths.Resolve(assignment.value, start);
  }

  std::vector<std::string> parameters;
  for (const std::string& argument : arguments) {
    Assignment assignment = SplitAssignment(argument);
    if (assignment.NamesDirectory()) {
      assignment.value = paths.DosPath(paths.Resolve(assignment.value, start));
    } else if (!assignment.value.empty()) {
      assignment.value = DosFileValue(assignment.value, directory, paths);
    }
    parameters.push_back(assignment.key + assignment.value);
  }
  return parameters;
}

std::vector<std::string> SplitParameterText(std::string_view text) {
  std::vector<std::string> parameters;
  bool within_parameter = false;
  bool within_quotes = false;
  for (const char character : text) {
    if (character == ' ' && !within_quotes) {
      within_parameter = false;
      continue;
    }
    // A quote opens a parameter too, so "" gives an empty one, and A"B C"D gives the single
    // parameter AB CD. A quote that is not closed runs to the end of the text.
    if (!within_parameter) parameters.emplace_back();
    within_parameter = true;
    if (character == '"') {
      within_quotes = !within_quotes;
    } else {
      parameters.back() += character;
    }
  }
  return parameters;
}

std::string HostArgument(std::string_view parameter, const PathResolver& paths) {
  // A full path is tried first because it may stand anywhere in the text and end at a list
  // separator.
  std::size_t start = FindFullDosPath(parameter, paths);
  if (start == kNotFound) start = FindRelativeDosPath(parameter, paths);
  if (start == kNotFound) return std::string(parameter);

  const std::size_t end =
      std::min(parameter.find_first_of(kListSeparators, start), parameter.size());
  // The rest starts with its separator and goes through the same steps, so both paths in
  // "C:\A.TAP,C:\B.TAP" are replaced and the comma stays. This ends when no further path is found.
  return std::string(parameter.substr(0, start)) +
         HostSpelling(parameter.substr(start, end - start), paths) +
         HostArgument(parameter.substr(end), paths);
}

}  // namespace mor
