/*
 * Builds the DOS layer, the console and the SDL devices, and returns what IndexMain makes of them.
 */
#include "apps/dbmanager/index_application.h"
#include "platform/devices/host_devices.h"
#include "platform/sdl/sdl_devices.h"

int main(int argc, char** argv) {
  mor::Dos dos(mor::ThisProcess(argc, argv));
  mor::HostConsole console;
  mor::SdlDevices devices(console);
  return mor::IndexMain(dos, devices.Get());
}
