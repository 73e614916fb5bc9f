#pragma once

#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// MORSETUP, which edits MORVIEW.CFG item by item. Gives the exit code.
int SetupMain(Dos& dos, const Devices& devices);

}  // namespace mor
