#pragma once

#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// MORVIEW, from its start to its exit code.
int ViewerMain(Dos& dos, const Devices& devices);

}  // namespace mor
