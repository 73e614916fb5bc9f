#pragma once

#include "framework/zx/spectrum_screen.h"

namespace mor {

// What the SCREEN window shows until a file is loaded.
ScreenBytes StartPicture();

}  // namespace mor
