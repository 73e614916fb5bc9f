#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

// Where the picture of a new record of PICTURES.TBL comes from.

// The screen at the start of a file, along the path that BuildTempScreenPath gives. Nothing when
// the file is missing or too short.
std::optional<Bytes> LoadTempScreen(const Dos& dos, std::string_view file_name,
                                    std::string_view search_path);

// The screen that stands in for a missing picture: fine black stripes on white.
Bytes BlankScreen();

}  // namespace mor
