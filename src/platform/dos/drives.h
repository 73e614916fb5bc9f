#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

// A place in the host's file system, seen from a drive. The host path starts with the drive's root.
struct DriveLocation {
  char drive = 'C';
  std::string host_path;
};

// The upper-case letter of a path that starts with a letter and a colon.
std::optional<char> DriveLetterOf(std::string_view path);

// Where the drives lie on the host: C: at its root, H: in the home directory, and D: to Z: where
// MOR_DRIVE_D to MOR_DRIVE_Z say.
class Drives {
 public:
  explicit Drives(const HostProcess& process);

  // Those that can be entered, in order.
  std::string Letters() const;
  // Every letter has a root, but nothing can exist at or below that of an undefined drive.
  const std::string& Root(char drive) const { return roots_.at(drive).path; }
  // On the drive with the longest matching root; of equals, on the preferred one or else the first.
  DriveLocation Locate(const std::string& host_path, char preferred = 'C') const;

 private:
  struct RootPaths {
    std::string path;
    std::string without_links;
  };

  void Define(char drive, const std::string& root);

  std::map<char, RootPaths> roots_;
};

}  // namespace mor
