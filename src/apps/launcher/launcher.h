#pragma once

#include "platform/devices/console.h"
#include "platform/dos/dos.h"

namespace mor {

// MORSHELL: runs the main programs, and the calls that they ask for through MORSHELL.DLG, until one
// of them returns to DOS or something fails. Then tells the outcome; the exit code is 0 for
// "No errors!" alone.
int LauncherMain(Dos& dos, Console& console);

}  // namespace mor
