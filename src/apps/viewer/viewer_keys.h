#pragma once

#include "apps/viewer/viewer.h"
#include "platform/devices/key.h"

namespace mor {

// Gives a key to the active window, and to the program as a whole if the window has no use for it.
void HandleViewerKey(Viewer& viewer, Key key);

}  // namespace mor
