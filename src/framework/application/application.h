#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/application/mouse_module.h"
#include "framework/application/saved_screen.h"
#include "framework/desk/terminal.h"
#include "framework/profile/config.h"
#include "framework/profile/master_dialog.h"
#include "framework/runtime/runtime_error_box.h"
#include "platform/devices/devices.h"
#include "platform/dos/dos.h"

namespace mor {

// What a program finds when it starts.
struct Machine {
  Dos& dos;
  Devices devices;
  SavedScreen& saved_screen;
};

struct ProgramIdentity {
  ProgramIndex index;
  std::string_view name;
  std::string_view usage_line;
  std::string_view log_file_name;  // Empty for a program that keeps no state file.
};

// The frame of a graphical program: it opens the screen, reads the configuration, lets the program
// prepare and run, puts everything back, and reports what went wrong. A program ends by writing a
// request into MORSHELL.DLG; it never starts another one itself.
class ApplicationObject {
 public:
  ApplicationObject(const Machine& machine, const ProgramIdentity& identity);
  ApplicationObject(const ApplicationObject&) = delete;
  ApplicationObject& operator=(const ApplicationObject&) = delete;
  virtual ~ApplicationObject() { AppFrameDone(); }

  void AppFrameExecute(bool prepare_config);
  // 0 only once a request is written: without one the launcher would start the program again.
  int ExitCode() const { return request_written_ ? 0 : 1; }

  ProgramIndex Index() const { return program_; }

  // True when the request was accepted and written.
  bool WriteDialogCall(ChainRequest request);
  void MarkConfigChanged() { ConfigChanged = true; }

  // The state file's bytes; nothing when it is missing, of another size, or, with `check_age`, a
  // day old. It is read once: after that, and for a program without one, there are no bytes.
  std::optional<Bytes> ReadLogFile(std::size_t size, bool check_age = false);
  // A failure also becomes the error text.
  bool WriteLogFile(ByteView bytes);

  Dos& dos;
  Terminal terminal;
  ConfigValues config;
  MasterDialog dialog;
  std::string StartDirectory;
  std::string temp_screen_path;

  bool QuitRequested = false;
  int LogWindow = 0;      // From the state file, until the program has made it active.
  std::string ErrorText;  // Shown in the error box at the end.

 protected:
  // False means that it could not get its memory.
  virtual bool Run() = 0;
  // False means that it has put the reason into ErrorText. This one reads MORSHELL.DLG.
  virtual bool Prepare();

 private:
  bool OpenGraphics();
  void ConfigureAndRun(bool prepare_config);
  void RunInColours();
  void CloseGraphics();
  void ShowErrorBox();
  void AppFrameDone();

  SavedScreen& saved_screen_;
  ProgramIndex program_;
  std::string ProgramName;
  std::string UsageLine;
  std::string LogFileName;
  std::string dialog_directory_;
  bool GraphicsOpen = false;
  bool ConfigChanged = false;
  bool log_read_ = false;
  bool request_written_ = false;
};

// Asks the question that Esc asks in every program.
bool ConfirmReturnToDos(Terminal& terminal);

// The whole life of a program whose application object is made from a Machine. Gives its exit code.
template <typename Application>
int RunApplication(Dos& dos, const Devices& devices, bool prepare_config = true) {
  bool ApplicationConstructed = false;
  return RunGuarded(devices.console, ApplicationConstructed, [&] {
    SavedScreen saved_screen(devices.console);
    const MouseModule mouse(devices.mouse, devices.console);
    Application application(Machine{dos, devices, saved_screen});
    ApplicationConstructed = true;
    application.AppFrameExecute(prepare_config);
    return application.ExitCode();
  });
}

}  // namespace mor
