/*
 * Walks a path name by name from a starting directory, letting the short names of each directory
 * pick the host entry, and hands the finished host path to the drives for its location. DosPath
 * goes the other way, from the drive's root down. The shared state is the current location and one
 * directory per drive; ChangeDirectory alone alters it once the constructor has set it.
 */
#include "platform/dos/path_resolver.h"

#include <optional>
#include <utility>

#include "platform/dos/host_path.h"
#include "platform/dos/short_names.h"

namespace mor {

// The initialisers rely on the declaration order in the class: drives_ must exist before current_
// is located, and current_ before it enters directories_.
PathResolver::PathResolver(const HostProcess& process)
    : drives_(process),
      current_(drives_.Locate(NormalHostPath(process.working_directory, "/"))),
      directories_{{current_.drive, current_.host_path}} {}

DriveLocation PathResolver::Resolve(std::string_view path, const DriveLocation& base) const {
  // A drive letter wins: "C:/GAMES" counts as DOS spelling and cannot climb above the drive's
  // root.
  const bool host_spelling = !DriveLetterOf(path) && path.find('/') != std::string_view::npos;
  const DriveLocation start = TakeStart(path, base);
  // To DOS the root of a drive is its own parent; to the host it is a directory like any other.
  const std::string top = host_spelling ? "/" : drives_.Root(start.drive);

  std::string host_path = start.host_path;
  for (const std::string_view piece : PathPieces(path, "/")) {
    // A host name may itself hold a backslash, so such a piece is tried whole before it is split.
    const bool is_host_name = host_spelling && piece.find('\\') != std::string_view::npos &&
                              IsHostEntry(HostChild(host_path, piece));
    for (const std::string_view name : PathPieces(piece, is_host_name ? "" : "\\")) {
      if (name == "..") {
        if (host_path != top) host_path = HostParent(host_path);
      } else if (name != ".") {
        host_path = Descend(host_path, name);
      }
    }
  }
  return drives_.Locate(host_path, start.drive);
}

// Takes the drive or the "~" off a path, and tells where its names start.
DriveLocation PathResolver::TakeStart(std::string_view& path, const DriveLocation& base) const {
  if (const std::optional<char> drive = DriveLetterOf(path)) {
    // "C:NAME" goes on from where that drive was left, "C:\NAME" from its root.
    path.remove_prefix(2);
    const bool from_root = path.starts_with('\\') || path.starts_with('/');
    return {*drive, from_root ? drives_.Root(*drive) : DirectoryOf(*drive)};
  }
  if (path.starts_with("~/")) {  // The shell leaves it alone behind "/D=".
    path.remove_prefix(1);
    return {'H', drives_.Root('H')};
  }
  if (path.starts_with('/')) return {'C', "/"};
  return path.starts_with('\\') ? DriveLocation{base.drive, drives_.Root(base.drive)} : base;
}

// A drive whose directory has been removed falls back to its root.
std::string PathResolver::DirectoryOf(char drive) const {
  const auto entered = directories_.find(drive);
  const bool still_there = entered != directories_.end() && IsHostDirectory(entered->second);
  return still_there ? entered->second : drives_.Root(drive);
}

std::string PathResolver::Descend(const std::string& directory, std::string_view name) const {
  if (const auto host_name = names_.HostNameOf(directory, name)) {
    return HostChild(directory, *host_name);
  }
  if (IsDosName(name)) return HostChild(directory, DosUpperCase(name));
  // The cut name is looked up again, so "Screenshot.text" finds an existing "SCREENSH.TEX". It is
  // valid 8.3, so the recursion ends there.
  return Descend(directory, CutToShortName(name));
}

std::string PathResolver::DosPath(const DriveLocation& location) const {
  std::string directory = drives_.Root(location.drive);
  // The location must lie at or below its drive's root.
  const std::string below_root = location.host_path.substr(directory.size());
  std::string path;
  for (const std::string_view name : PathPieces(below_root, "/")) {
    // Short names hold only within their directory, so the walk itself descends by host names.
    path += '\\' + names_.ShortNameOf(directory, name);
    directory = HostChild(directory, name);
  }
  return std::string{location.drive, ':'} + (path.empty() ? "\\" : path);
}

bool PathResolver::ChangeDirectory(std::string_view path) {
  DriveLocation target = Resolve(path);
  if (!CanEnterHostDirectory(target.host_path) || DosPath(target).size() > kMaxDirectory) {
    return false;
  }
  // Nothing changes before the checks pass, and the path is copied here before the move empties
  // it.
  directories_[target.drive] = target.host_path;
  current_ = std::move(target);
  return true;
}

}  // namespace mor
