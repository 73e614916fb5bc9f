#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

// Where the temporary screen is looked for: in the directory that is current when it is needed,
// then in `directory`, or without one in the directory that is current now.
std::string BuildTempScreenPath(const Dos& dos, std::string_view directory);

// False when the file can be read but not written. True for one that cannot be read at all.
bool ProbeWriteAccess(const Dos& dos, std::string_view file_name);

}  // namespace mor
