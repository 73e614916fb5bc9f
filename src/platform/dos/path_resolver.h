#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/dos/directory_names.h"
#include "platform/dos/dos.h"
#include "platform/dos/drives.h"

namespace mor {

// Turns paths in DOS or host spelling into host paths and back, and keeps the current directory of
// each drive. A name that does not exist is cut to 8.3, so every path leads to one host path.
class PathResolver {
 public:
  explicit PathResolver(const HostProcess& process);

  const Drives& drives() const { return drives_; }
  const DirectoryNames& names() const { return names_; }
  const DriveLocation& Current() const { return current_; }

  DriveLocation Resolve(std::string_view path) const { return Resolve(path, current_); }
  // A relative path starts at `base`.
  DriveLocation Resolve(std::string_view path, const DriveLocation& base) const;
  std::string DosPath(const DriveLocation& location) const;

  bool ChangeDirectory(std::string_view path);
  const ShortNameTable& ListCurrent() { return names_.List(current_.host_path); }

 private:
  DriveLocation TakeStart(std::string_view& path, const DriveLocation& base) const;
  std::string DirectoryOf(char drive) const;
  std::string Descend(const std::string& directory, std::string_view name) const;

  Drives drives_;
  DirectoryNames names_;
  DriveLocation current_;
  std::map<char, std::string> directories_;  // Where each drive that has been entered was left.
};

}  // namespace mor
