/*
 * Runs the launcher under RunGuarded; Dos is built inside the lambda, so errors from its
 * constructor are covered too.
 */
#include "apps/launcher/launcher.h"
#include "framework/runtime/runtime_error_box.h"
#include "platform/devices/host_devices.h"

int main(int argc, char** argv) {
  mor::HostConsole console;
  return mor::RunGuarded(console, /*ApplicationConstructed=*/false, [&] {
    mor::Dos dos(mor::ThisProcess(argc, argv));
    return mor::LauncherMain(dos, console);
  });
}
