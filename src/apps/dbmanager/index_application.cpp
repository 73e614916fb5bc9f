/*
 * Runs the database manager: sets up the desk, the definition windows and the catalogue, then
 * alternates between bringing the screen up to date and handling one key until QuitRequested is
 * set. A key goes to the active window first, and only one that is left unused there reaches the
 * global keys. ScreenStale and KeyHelpStale carry what a key or a wait has spoilt over to the next
 * pass, which repairs it. Requests for another program or for DOS go through IndexPrepareExit, and
 * the log is written after the loop.
 */
#include "apps/dbmanager/index_application.h"

#include <memory>
#include <optional>
#include <string_view>

#include "apps/common/catalogue.h"
#include "apps/common/viewer_log.h"
#include "apps/dbmanager/export_import.h"
#include "apps/dbmanager/index_desk.h"
#include "apps/dbmanager/table_sort.h"
#include "catalogue/windows/database_keys.h"
#include "framework/application/application.h"
#include "framework/desk/key_wait.h"
#include "framework/memory/guarded.h"

namespace mor {
namespace {

constexpr ProgramIdentity kIdentity{.index = ProgramIndex::kMorindex,
                                    .name = "MORINDEX",
                                    .usage_line = "MORINDEX",
                                    .log_file_name = "MORINDEX.LOG"};
constexpr std::string_view kTitle =
    "MORINDEX V.1.0 (F) - Database Manager - by the MORVIEW project";

// Claims these keys without acting on them, which keeps them from the global keys.
KeyUse PreviewKeys(Key key) {
  const bool taken = key == Key::kUp || key == Key::kDown || key == Key::kLeft;
  return taken ? KeyUse::kUsed : KeyUse::kUnused;
}

class IndexApplication : public ApplicationObject {
 public:
  explicit IndexApplication(const Machine& machine)
      : ApplicationObject(machine, kIdentity), desk_(terminal) {}

 private:
  bool Run() override;
  void DrawEmptyDesk();
  void RestoreState();
  void SaveState();

  void IndexRefreshScreen();
  void HandleNextKey();
  KeyUse ActiveWindowKeys(Key key);
  KeyUse IndexDatabaseKeys(Key key);
  void IndexGlobalKeys(Key key);
  void IndexPrepareExit(ChainRequest request);

  DatabaseWindow& database() { return catalogue_->database(); }

  IndexDesk desk_;
  // Made in Run, once the desk has its windows, whose heights the constructor reads.
  std::unique_ptr<ExportImportState> export_import_;
  std::optional<Catalogue> catalogue_;
  bool ScreenStale = false;
  // True at the start, so that the first pass draws the key help.
  bool KeyHelpStale = true;
};

bool IndexApplication::Run() {
  desk_.CreateWindows();
  DrawEmptyDesk();
  const LineInputField input{desk_, IndexDesk::kInput};
  // Without memory for the definition windows Run gives up here, before there is any state to
  // save.
  if (!TryGetMem(export_import_, dos, input)) return false;

  desk_.ChooseWindowCycle(IndexDesk::kNoFile);
  const CatalogueWindows windows{.database = IndexDesk::kDatabase,
                                 .linkings = IndexDesk::kLinkings};
  catalogue_.emplace(*this, windows, input);
  // Needs the catalogue, as the column widths go to its database window.
  RestoreState();
  export_import_->DrawBothLists();

  while (!QuitRequested) {
    IndexRefreshScreen();
    HandleNextKey();
  }
  SaveState();
  return true;
}

void IndexApplication::DrawEmptyDesk() {
  desk_.ShowHelpLine(kTitle);
  desk_.DrawDesk();
}

void IndexApplication::RestoreState() {
  // Without a usable log, the active window and the widths stay as they were set up.
  const std::optional<Bytes> bytes = ReadLogFile(kViewerLogSize);
  if (!bytes) return;
  if (const std::optional<ViewerLog> log = DecodeViewerLog(*bytes, IndexDesk::kWindowCount)) {
    desk_.ActivateWindow(log->active_window, IndexDesk::kNoFile);
    SetColumnWidths(database(), log->widths);
  }
}

void IndexApplication::SaveState() {
  WriteLogFile(
      EncodeViewerLog({.active_window = desk_.ActiveWindow(), .widths = database().widths}));
}

void IndexApplication::IndexRefreshScreen() {
  if (ScreenStale) {
    DrawEmptyDesk();
    ForceFreeMemory(terminal);
    RefreshDatabaseWindow(database());
    export_import_->DrawBothLists();
  }
  if (ScreenStale || KeyHelpStale) desk_.RefreshKeyHelp(IndexDesk::kNoFile);
  ScreenStale = KeyHelpStale = false;
  // The last key may have changed the active window, so the database window is told on each pass,
  // before it is drawn.
  ActivateDatabaseWindow(database(), desk_.ActiveWindow() == IndexDesk::kDatabase);
  DrawDatabaseWindow(database());
}

void IndexApplication::HandleNextKey() {
  const KeyWaitResult wait = WaitForKey(terminal, {.desk = &desk_, .saver_allowed = true});
  // Can be overwritten, because IndexRefreshScreen has already dealt with the earlier value.
  ScreenStale = wait.screen_cleared;
  if (wait.saver_requested) {
    IndexPrepareExit(ChainRequest::kScreenSaver);
  } else if (ActiveWindowKeys(wait.key) == KeyUse::kUnused) {
    IndexGlobalKeys(wait.key);
  }
}

KeyUse IndexApplication::ActiveWindowKeys(Key key) {
  switch (desk_.ActiveWindow()) {
    case IndexDesk::kDatabase: return IndexDatabaseKeys(key);
    case IndexDesk::kExportImport: return export_import_->ExportImportKeys(key);
    case IndexDesk::kColumnLines: return export_import_->ColumnsKeys(key);
    default: return PreviewKeys(key);
  }
}

KeyUse IndexApplication::IndexDatabaseKeys(Key key) {
  // F8 is handled here, and the other keys go on to the database window.
  if (key != Key::kF8) return HandleDatabaseKey(database(), key);
  if (AskYesNo(terminal, "Really sort (y/n) ?")) SortDatabase(database());
  // The question may have taken the place of the key help, so that is drawn again whatever the
  // answer was.
  KeyHelpStale = true;
  return KeyUse::kUsed;
}

void IndexApplication::IndexGlobalKeys(Key key) {
  switch (key) {
    case Key::kEsc:
      if (ConfirmReturnToDos(terminal)) IndexPrepareExit(ChainRequest::kReturnToDos);
      KeyHelpStale = true;
      break;
    case Key::kAltF3: IndexPrepareExit(ChainRequest::kMorview); break;
    case Key::kAltF4: IndexPrepareExit(ChainRequest::kMorthumb); break;
    case Key::kAltF10: IndexPrepareExit(ChainRequest::kMorsetup); break;
    default: desk_.ActivateWindowByKey(key, IndexDesk::kNoFile); break;
  }
}

// The program goes on when the request cannot be written.
void IndexApplication::IndexPrepareExit(ChainRequest request) {
  // Set before the dialog is written, because a Catalogue opens its database at the remembered
  // record.
  dialog.line_no = CurrentRecordNumber(database());
  QuitRequested = WriteDialogCall(request);
}

}  // namespace

int IndexMain(Dos& dos, const Devices& devices) {
  return RunApplication<IndexApplication>(dos, devices);
}

}  // namespace mor
