/*
 * Runs MORVIEW from the creation of its windows to the writing of its log. BrowseDirectory holds
 * the main loop: each pass deals with a start file and a pending scan, refreshes the views, then
 * waits for a key and gives it to HandleViewerKey. The handlers leave flags in Viewer, and
 * RefreshViews clears the redraw flags as it acts on them. A changed directory or a requested
 * deletion ends the loop, and Run then has the directory read again.
 */
#include "apps/viewer/viewer_application.h"

#include <memory>
#include <utility>

#include "apps/common/viewer_log.h"
#include "apps/viewer/start_picture.h"
#include "apps/viewer/viewer.h"
#include "apps/viewer/viewer_keys.h"
#include "framework/memory/guarded.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/tape_view.h"

namespace mor {
namespace {

constexpr ProgramIdentity kViewerIdentity{
    .index = ProgramIndex::kMorview,
    .name = "MORVIEW ",
    .usage_line = "MORVIEW [/D=<start-directory>] [/F=<start-file>]",
    .log_file_name = "MORVIEW.LOG"};

constexpr std::array<Tone, 3> kFileDeletedTones{{{1000, 50}, {1500, 50}, {2000, 50}}};

class ViewerApplication final : public BrowserApplication {
 public:
  explicit ViewerApplication(const Machine& machine)
      : BrowserApplication(machine, kViewerIdentity) {}

 private:
  bool Run() override;

  void RestoreState(Viewer& viewer);
  void BrowseDirectory(Viewer& viewer);
  void ReadDirectory(Viewer& viewer);
  void StartFileStep(Viewer& viewer);
  void AutoscanStep(Viewer& viewer);
  void RedrawScreen(Viewer& viewer);
  void RefreshViews(Viewer& viewer);

  ViewerDesk desk_{terminal};
};

bool ViewerApplication::Run() {
  std::unique_ptr<LoadBuffer> load_buffer;
  // The buffer is asked for once the windows exist. If either step fails, Run ends before anything
  // is drawn or logged.
  if (!desk_.CreateWindows() || !TryGetMem(load_buffer)) return false;
  desk_.ShowTitle();
  desk_.DrawDesk(StartPicture(), ViewerDesk::kScreen);

  Viewer viewer(*this, desk_, *load_buffer);
  RestoreState(viewer);
  while (!QuitRequested) BrowseDirectory(viewer);
  // The widths are read from the viewer's own database windows, so this has to happen while the
  // viewer is still alive.
  WriteLogFile(EncodeViewerLog({desk_.ActiveWindow(), viewer.database().widths}));
  return true;
}

void ViewerApplication::RestoreState(Viewer& viewer) {
  // A log that cannot be read becomes an empty byte string. When decoding gives no result, the
  // widths and LogWindow keep the values they had.
  const Bytes bytes = ReadLogFile(kViewerLogSize).value_or(Bytes());
  if (const std::optional<ViewerLog> log = DecodeViewerLog(bytes, ViewerDesk::kWindowCount)) {
    SetColumnWidths(viewer.database(), log->widths);
    LogWindow = log->active_window;
  }
  // The saved window and the reopening belong to this start file. Without one they are dropped, or
  // they would apply to the first start file that Go-Back sets.
  if (StartFile.empty()) LogWindow = Desk::kNoWindow;
  // Only the file that was handed on is opened again, not one that "/F=" names in its place.
  viewer.ReopenLoadedFile = !dialog.loaded_file.empty() &&
                            dialog.cursorfile == dialog.loaded_file &&
                            StartFile == dialog.loaded_file;
  viewer.autoscan_pending = config.miscellaneous.autoscan;
}

void ViewerApplication::BrowseDirectory(Viewer& viewer) {
  ReadDirectory(viewer);
  while (!QuitRequested && !viewer.DirectoryChanged && !viewer.delete_requested) {
    StartFileStep(viewer);
    AutoscanStep(viewer);
    RefreshViews(viewer);
    HandleViewerKey(viewer, WaitForBrowserKey(viewer, *viewer.files, /*shift_digits=*/true));
  }
  // The loaded file is left before the deletion below. The old list is still in place at this
  // point, since ReadDirectory replaces it later, so the cursor still names the file to delete.
  LeaveDirectory(viewer);
  // The request is cleared before the attempt, so a deletion that fails is not tried again on the
  // next round.
  if (std::exchange(viewer.delete_requested, false) && DeleteCurrentFile(viewer)) {
    for (const Tone tone : kFileDeletedTones) terminal.Beep(tone);
  }
}

void ViewerApplication::ReadDirectory(Viewer& viewer) {
  // Another directory arms the scan again if the configuration asks for it. After a deletion the
  // same directory is read with this flag clear, and no new scan is armed.
  if (std::exchange(viewer.DirectoryChanged, false)) {
    viewer.autoscan_pending = config.miscellaneous.autoscan;
  }
  desk_.ChooseWindowCycle(viewer.Kind());
  viewer.WindowChanged = true;
  // The list is rebuilt from nothing, then scanned, sorted and laid out in that order, because
  // each step works on the result of the one before.
  viewer.files = std::make_unique<FilesList>(FilesListSetup{.dos = dos,
                                                            .config = config,
                                                            .desk = desk_,
                                                            .window = ViewerDesk::kFiles,
                                                            .current_file = viewer.current_file});
  viewer.files->FilesListScan();
  viewer.files->FilesListSort();
  viewer.files->FilesListLayout();
}

void ViewerApplication::StartFileStep(Viewer& viewer) {
  if (StartFile.empty()) return;
  const bool found = GotoStartFile(viewer, *viewer.files).has_value();
  viewer.ListChanged |= found;
  // The wish to reopen is used up here even when the file is not found, so it cannot carry over to
  // a later start file.
  const bool reopen = std::exchange(viewer.ReopenLoadedFile, false);
  if (reopen && found && viewer.files->FilesListCurrentIsFile()) OpenCurrentEntryInPlace(viewer);
  // The window comes after the open because the cycle depends on the loaded file. A saved BLOCKS
  // window, for example, can be activated once a tape is open, but not before.
  viewer.Activate(std::exchange(LogWindow, Desk::kNoWindow));
}

void ViewerApplication::AutoscanStep(Viewer& viewer) {
  // A waiting key goes first. The flag stays set, so the scan is tried again on a later pass.
  if (!viewer.autoscan_pending || !terminal.keys.type_ahead.IsEmpty()) return;
  viewer.autoscan_pending = false;
  ScanDatabase(viewer);
}

void ViewerApplication::RedrawScreen(Viewer& viewer) {
  // The title and the desk are drawn first, since the contents of the windows go on top of them.
  desk_.ShowTitle();
  desk_.DrawDesk();
  desk_.ClearWindowFlashCells(ViewerDesk::kScreen);
  ForceFreeMemory(terminal);
  RefreshDatabaseWindow(viewer.database());
  CurrentFileRedraw(viewer.current_file);
  CurrentFileShowPicture(viewer.current_file);
  TapeViewShowBlock(viewer.current_file);
  viewer.KeyHelpChanged = true;
  viewer.ListChanged = true;
}

void ViewerApplication::RefreshViews(Viewer& viewer) {
  // This must stay first: RedrawScreen sets ListChanged, and the next line then lays the list out
  // in the same pass.
  if (std::exchange(viewer.ScreenLost, false)) RedrawScreen(viewer);
  if (std::exchange(viewer.ListChanged, false)) viewer.files->FilesListLayout();
  if (std::exchange(viewer.WindowChanged, false)) {
    // Both windows show whether they are active, so a switch touches the list's cursor as well as
    // DATABASE.
    viewer.files->FilesListRedrawCursor();
    ActivateDatabaseWindow(viewer.database(), desk_.ActiveWindow() == ViewerDesk::kDatabase);
  }
  // Runs on every pass, whatever the flags say.
  DrawDatabaseWindow(viewer.database());
}

}  // namespace

int ViewerMain(Dos& dos, const Devices& devices) {
  return RunApplication<ViewerApplication>(dos, devices);
}

}  // namespace mor
