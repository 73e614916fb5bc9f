/*
 * Creates the console before the devices, which keep a reference to it, and so destroys it after
 * them.
 */
#include "platform/sdl/desktop_main.h"

#include "platform/devices/host_devices.h"
#include "platform/sdl/sdl_devices.h"

namespace mor {

int DesktopMain(int argc, const char* const* argv, int (*program)(Dos&, const Devices&)) {
  HostConsole console;
  SdlDevices devices(console);
  Dos dos(ThisProcess(argc, argv));
  return program(dos, devices.Get());
}

}  // namespace mor
