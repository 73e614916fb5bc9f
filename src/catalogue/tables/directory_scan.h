#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/profile/config.h"
#include "platform/dos/dos.h"
#include "spectrum/formats/file_entry.h"

namespace mor {

// An entry is shared with the current file, which may outlive its place in the list.
using FileEntries = std::vector<std::shared_ptr<FileEntry>>;

inline std::string FindDriveLetters(const Dos& dos) { return dos.DriveLetters(); }

// The directories and the files of known kinds in the current directory, and the drives.
FileEntries ScanDirectory(Dos& dos, const ConfigValues& config);

// "..", the files, the subdirectories, the drives.
void SortFileEntries(FileEntries& entries, bool by_extensions);

}  // namespace mor
