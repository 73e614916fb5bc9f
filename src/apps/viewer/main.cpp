/*
 * Starts the viewer by handing the program arguments and ViewerMain to DesktopMain.
 */
#include "apps/viewer/viewer_application.h"
#include "platform/sdl/desktop_main.h"

int main(int argc, char** argv) { return mor::DesktopMain(argc, argv, mor::ViewerMain); }
