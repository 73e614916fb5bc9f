#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mor {

// The host paths of this layer are absolute and free of ".", ".." and a closing slash. Links in
// them are left unresolved, so the parent of a followed link is the directory that holds the link.

std::string NormalHostPath(std::string_view path, const std::string& base_directory);
std::string HostChild(const std::string& directory, std::string_view name);
std::string HostParent(const std::string& path);
std::string HostFileName(const std::string& path);

// The pieces between separators; empty ones are left out.
std::vector<std::string_view> PathPieces(std::string_view path, std::string_view separators);

// Whether the name is taken, if only by a dangling link.
bool IsHostEntry(const std::string& path);
bool IsHostFile(const std::string& path);
bool IsHostDirectory(const std::string& path);
bool CanEnterHostDirectory(const std::string& path);

}  // namespace mor
