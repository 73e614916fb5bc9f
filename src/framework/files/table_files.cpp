/*
 * Builds the search path for a temporary screen and probes whether a file can be written.
 */
#include "framework/files/table_files.h"

#include <array>
#include <cstdint>

namespace mor {

std::string BuildTempScreenPath(const Dos& dos, std::string_view directory) {
  return ".;" + (directory.empty() ? dos.CurrentDirectory() : std::string(directory));
}

bool ProbeWriteAccess(const Dos& dos, std::string_view file_name) {
  std::optional<DosFile> file = dos.Open(file_name, OpenMode::kUpdate);
  if (!file) return !dos.Open(file_name);
  std::array<std::uint8_t, 1> first_byte{};
  // Writes back the byte just read, so the contents stay the same; an empty file has none and
  // counts as writable.
  return !file->ReadAllAt(0, first_byte) || file->WriteAt(0, first_byte);
}

}  // namespace mor
