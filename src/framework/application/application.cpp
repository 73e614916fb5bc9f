#include "framework/application/application.h"

#include <cstdlib>
#include <exception>

#include "framework/desk/message_line.h"
#include "framework/display/palette.h"
#include "framework/files/table_files.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr int kNameLength = 8;
constexpr int kUsageLength = 80;
constexpr int kHoursPerDay = 24;

// Rough, with every month counted as 31 days.
int HourCount(const DateTime& time) {
  return ((time.year * 12 + time.month) * 31 + time.day) * kHoursPerDay + time.hour;
}

bool IsRecent(const DosFile& file, const Clock& clock) {
  const std::optional<PackedTime> written = file.Time();
  return written &&
         std::abs(HourCount(clock.Now()) - HourCount(UnpackTime(*written))) < kHoursPerDay;
}

ProgramIndex TargetOf(ChainRequest request) {
  switch (request) {
    case ChainRequest::kMorview: return ProgramIndex::kMorview;
    case ChainRequest::kMorindex: return ProgramIndex::kMorindex;
    case ChainRequest::kMorthumb: return ProgramIndex::kMorthumb;
    case ChainRequest::kMorsetup: return ProgramIndex::kMorsetup;
    default: return ProgramIndex::kDos;
  }
}

}  // namespace

ApplicationObject::ApplicationObject(const Machine& machine, const ProgramIdentity& identity)
    : dos(machine.dos),
      terminal(machine.devices),
      ErrorText(machine.dos.StartError()),
      saved_screen_(machine.saved_screen),
      program_(identity.index),
      ProgramName(LeftInField(identity.name, kNameLength)),
      UsageLine(LeftPart(identity.usage_line, kUsageLength)),
      LogFileName(LeftPart(identity.log_file_name, kMaxFileName)) {}

void ApplicationObject::AppFrameExecute(bool prepare_config) {
  if (ErrorText.empty() && OpenGraphics()) ConfigureAndRun(prepare_config);
  CloseGraphics();
  ShowErrorBox();
}

bool ApplicationObject::OpenGraphics() {
  Display& display = terminal.devices.display;
  if (const std::optional<GraphicsError> error = display.Open(BlanksRemoved(ProgramName))) {
    ErrorText = "Graphics error: " + error->message + "!";
    return false;
  }
  GraphicsOpen = true;
  const Point last = display.MaxCoordinates();
  if (last.x == kWholeScreen.right && last.y == kWholeScreen.bottom) return true;
  ErrorText = "VGA-graphics mode 640x480x16 not available!";
  return false;
}

void ApplicationObject::ConfigureAndRun(bool prepare_config) {
  StartDirectory = dos.CurrentDirectory();
  if (!LoadConfig(dos, config, prepare_config)) {
    ErrorText = "Error(s) in configuration file MORVIEW.CFG!";
    return;
  }
  dialog_directory_ = DialogDirectory(dos, config);
  temp_screen_path = BuildTempScreenPath(dos, config.temporary_screen.directory);
  terminal.screen_saver = {.reaction_minutes = config.screen_saver.reaction_time,
                           .has_program = !config.screen_saver.type.empty()};
  if (Prepare()) RunInColours();
  dos.ChangeDirectory(StartDirectory);
}

bool ApplicationObject::Prepare() {
  if (LoadDialogFile(dos, dialog_directory_, dialog)) return true;
  ErrorText = "Illegal dialog file!";
  return false;
}

void ApplicationObject::RunInColours() {
  const bool PaletteChanged = config.miscellaneous.spectrum_colours;
  const SavedPalette saved_palette = SaveVgaPalette(terminal.graphics);
  if (PaletteChanged) SetSpectrumColours(terminal.graphics);
  if (!Run()) ErrorText = "Not enough lower memory to run program!";
  if (PaletteChanged) RestoreVgaPalette(terminal.graphics, saved_palette);
}

void ApplicationObject::CloseGraphics() {
  if (GraphicsOpen) terminal.devices.display.Close();
  GraphicsOpen = false;
}

void ApplicationObject::AppFrameDone() {
  CloseGraphics();
  // After a fatal error nothing in memory is to be trusted, least of all to be saved.
  if (std::uncaught_exceptions() > 0) return;
  ShowErrorBox();
  if (ConfigChanged && !SaveConfig(dos, config)) {
    ErrorText = "Cannot write MORVIEW.CFG!";
    ShowErrorBox();
  }
}

void ApplicationObject::ShowErrorBox() {
  if (ErrorText.empty()) return;
  Console& console = terminal.devices.console;
  console.Write("\n********************************\n");
  console.Write("*        " + ProgramName + " V.1.0        *\n");
  console.Write(
      "*        Beta-Release (E)      *\n"
      "*                              *\n"
      "*      The MORVIEW project     *\n"
      "*    Tools for collectors of   *\n"
      "*       ZX Spectrum files      *\n"
      "********************************\n\n"
      "Programming: the MORVIEW project\n"
      "Idea:        the MORVIEW project\n\n"
      "The following error has occurred:\n\n");
  console.Write(ErrorText + "\n\nUsage:   " + UsageLine + "\n\a\a\n");
  saved_screen_.RecaptureScreen();
}

bool ApplicationObject::WriteDialogCall(ChainRequest request) {
  if (TargetOf(request) == program_) return false;
  if (request != ChainRequest::kCall) {
    const bool saver = request == ChainRequest::kScreenSaver;
    dialog.return_to = saver ? program_ : TargetOf(request);
    dialog.call = saver ? config.screen_saver.type : "";
    dialog.calldir.clear();
    dialog.calltype = saver ? kScreenSaverCall : kNoCall;
  }

  // The launcher will look for the request where the saved configuration says.
  if (ConfigChanged) dialog_directory_ = DialogDirectory(dos, config);
  request_written_ = SaveDialogFile(dos, dialog_directory_, dialog);
  if (!request_written_) ErrorText = "Cannot write dialog file!";
  return request_written_;
}

std::optional<Bytes> ApplicationObject::ReadLogFile(std::size_t size, bool check_age) {
  if (LogFileName.empty() || log_read_) return Bytes();
  log_read_ = true;

  const std::optional<std::string> path = dos.SearchFile(LogFileName, StartDirectory);
  std::optional<DosFile> file = path ? dos.Open(*path) : std::nullopt;
  if (!file || (check_age && !IsRecent(*file, terminal.devices.clock))) return std::nullopt;
  Bytes bytes(size);
  if (file->Size() != size || !file->ReadAllAt(0, bytes) || !file->Close()) return std::nullopt;
  return bytes;
}

bool ApplicationObject::WriteLogFile(ByteView bytes) {
  if (LogFileName.empty()) return true;
  if (dos.ChangeDirectory(StartDirectory) && dos.ReplaceFile(LogFileName, bytes)) return true;
  ErrorText = "Error writing logfile!";
  return false;
}

bool ConfirmReturnToDos(Terminal& terminal) {
  return AskYesNo(terminal, "Do You really want to return to DOS (y/n) ?");
}

}  // namespace mor
