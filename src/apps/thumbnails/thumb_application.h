#pragma once

#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// MORTHUMB, from its start to its exit code.
int ThumbMain(Dos& dos, const Devices& devices);

}  // namespace mor
