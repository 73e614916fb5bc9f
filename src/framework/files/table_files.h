#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

// Where the temporary screen is looked for: in the directory that is current when it is needed,
// then in `directory`, or without one in the directory that is current now.
std::string BuildTempScreenPath(const Dos& dos, std::string_view directory);

// The first 6912 bytes of the file; nothing when it is missing or shorter.
std::optional<Bytes> LoadTempScreen(const Dos& dos, std::string_view file_name,
                                    std::string_view search_path);

// The 6912 bytes that stand in for a missing picture: fine black stripes on white.
Bytes BlankScreen();

// False when the file can be read but not written. A file that cannot be read proves nothing, and
// passes.
bool ProbeWriteAccess(const Dos& dos, std::string_view file_name);

}  // namespace mor
