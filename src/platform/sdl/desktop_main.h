#pragma once

#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// Runs a graphical program on the host's files, desktop and terminal, and gives its exit code.
int DesktopMain(int argc, const char* const* argv, int (*program)(Dos&, const Devices&));

}  // namespace mor
