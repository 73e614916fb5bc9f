#pragma once

#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// Runs MORINDEX, the database manager, and gives its exit code.
int IndexMain(Dos& dos, const Devices& devices);

}  // namespace mor
