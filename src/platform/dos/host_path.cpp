/*
 * Builds and takes apart host paths as plain text, and asks the file system what lies at them.
 * HostChild and HostParent rely on absolute paths without a closing slash, which is the form that
 * NormalHostPath produces from a base of that form.
 */
#include "platform/dos/host_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>

namespace mor {

std::string NormalHostPath(std::string_view path, const std::string& base_directory) {
  std::string normal = path.starts_with('/') ? "/" : base_directory;
  for (const std::string_view name : PathPieces(path, "/")) {
    // "../x" from "/a/b" gives "/a/x", and ".." at "/" stays at "/".
    if (name != ".") normal = name == ".." ? HostParent(normal) : HostChild(normal, name);
  }
  return normal;
}

std::string HostChild(const std::string& directory, std::string_view name) {
  if (name.empty()) return directory;
  return directory + (directory == "/" ? "" : "/") + std::string(name);
}

std::string HostParent(const std::string& path) {
  // At least one character is kept, so "/a" and "/" both give "/".
  return path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
}

std::string HostFileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::vector<std::string_view> PathPieces(std::string_view path, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find_first_of(separators, start), path.size());
    // The pieces are views into the caller's text, which must outlive them.
    if (end > start) pieces.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

bool IsHostEntry(const std::string& path) {
  struct stat status {};
  // A null character would end c_str() early, and the test would be made on a shorter name.
  return path.find('\0') == std::string::npos && lstat(path.c_str(), &status) == 0;
}

bool IsHostFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsHostDirectory(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Looking up "." inside a directory needs the right to search it, which a stat of the directory
// itself does not.
bool CanEnterHostDirectory(const std::string& path) { return IsHostDirectory(path + "/."); }

}  // namespace mor
