/*
 * Maps drive letters to host directories and finds the drive that covers a host path best. The
 * constructor first gives each letter a root where nothing can exist, then overwrites those that
 * are defined. Letters and Locate work from that table, which stays as it is afterwards.
 */
#include "platform/dos/drives.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

#include "platform/dos/host_path.h"
#include "platform/dos/short_names.h"

namespace mor {
namespace {

constexpr char kFirstFreeDrive = 'D';
const char* const kNowhere = "/dev/null";  // No directory, so nothing lies below it.

bool Contains(const std::string& root, const std::string& path) {
  // The slash test keeps "/home/user" from counting as a place below "/home/u".
  return path.starts_with(root) && (root == "/" || path == root || path[root.size()] == '/');
}

}  // namespace

std::optional<char> DriveLetterOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return std::nullopt;
  const char letter = DosUpperCase(path.substr(0, 1)).front();
  return letter >= 'A' && letter <= 'Z' ? std::optional(letter) : std::nullopt;
}

Drives::Drives(const HostProcess& process) {
  const auto define_by_variable = [&](char drive, const std::string& name) {
    const auto variable = process.environment.find(name);
    if (variable == process.environment.end() || variable->second.empty()) return;
    Define(drive, NormalHostPath(variable->second, process.working_directory));
  };

  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    const std::string root = HostChild(kNowhere, std::string(1, drive));
    roots_[drive] = {root, root};
  }
  Define('C', "/");
  // A later definition wins, so MOR_DRIVE_H replaces HOME for H:. The loop below starts at D, so
  // C: stays at the host's root and A: and B: stay undefined.
  define_by_variable('H', "HOME");
  for (char drive = kFirstFreeDrive; drive <= 'Z'; ++drive) {
    define_by_variable(drive, std::string("MOR_DRIVE_") + drive);
  }
}

void Drives::Define(char drive, const std::string& root) {
  std::error_code error;
  // Both spellings are kept because a path may reach Locate with its links resolved or not. For a
  // root that does not exist, canonical fails and one spelling serves for both.
  const std::string without_links = std::filesystem::canonical(root, error);
  roots_[drive] = {root, error ? root : without_links};
}

std::string Drives::Letters() const {
  std::string letters;
  for (const auto& [drive, root] : roots_) {
    if (CanEnterHostDirectory(root.path)) letters += drive;
  }
  return letters;
}

DriveLocation Drives::Locate(const std::string& host_path, char preferred) const {
  char best = 'C';
  std::size_t best_length = 0;
  for (const auto& [drive, root] : roots_) {
    for (const std::string* spelling : {&root.path, &root.without_links}) {
      const std::size_t length = spelling->size();
      // With H: at "/home/u" and E: at "/home/u/tapes", the path "/home/u/tapes/a" goes to E:. An
      // absolute path always finds a drive, since C: covers "/".
      const bool is_better = length > best_length || (length == best_length && drive == preferred);
      if (is_better && Contains(*spelling, host_path)) {
        best = drive;
        best_length = length;
      }
    }
  }
  // The rest, such as "/a", would count as an absolute path without the "./" and lose the root.
  // Starting from Root(best) also gives a path that matched without links the drive's own
  // spelling.
  return {best, NormalHostPath("./" + host_path.substr(best_length), Root(best))};
}

}  // namespace mor
