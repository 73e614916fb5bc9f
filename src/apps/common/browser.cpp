/*
 * Carries the browser from its start to its exit. Prepare settles the directory and the file to
 * begin with, WaitForBrowserKey shows notices and waits, and PrepareExit stores the user's place
 * in the dialog before another program takes over. StartFile passes a name on to GotoStartFile,
 * and flags such as KeyHelpChanged put off redrawing until the next wait.
 */
#include "apps/common/browser.h"

#include <utility>

#include "apps/common/emulator_call.h"
#include "apps/common/start_options.h"
#include "catalogue/windows/database_files.h"
#include "framework/desk/key_wait.h"
#include "framework/files/command_line.h"
#include "framework/files/file_names.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// Puts the call that starts the open file into the dialog.
bool PrepareCall(Browser& browser) {
  // Expects PrepareExit to have set the dialog's directory, which goes into the command line.
  // Without an open file or a call for its kind it fails silently; a blank command line leaves a
  // notice.
  BrowserApplication& application = browser.application;
  const FileEntry* const entry = CurrentFileEntry(browser.current_file);
  if (entry == nullptr) return false;
  const std::optional<EmulatorCall> call = EmulatorCallFor(application.config, entry->identity);
  if (!call) return false;
  if (BlanksRemoved(call->record.commandline).empty()) {
    browser.notice = "No Commandline configured for this file (Alt-F10)!";
    return false;
  }

  MasterDialog& dialog = application.dialog;
  dialog.loaded_file = entry->identity.name;
  dialog.call = BuildEmulatorCommandline(
      call->record.commandline, {.full_name = FullFileName(application.dos, dialog.loaded_file),
                                 .directory = dialog.directory,
                                 .file_name = dialog.loaded_file,
                                 .loader_name = TapeLoaderSnapshot(browser.current_file),
                                 .special_data = GetOptionText(browser.option_set)});
  dialog.calldir = call->record.start_directory;
  dialog.calltype = call->calltype;
  dialog.return_to = application.Index();
  return true;
}

}  // namespace

bool BrowserApplication::Prepare() {
  if (!ApplicationObject::Prepare()) return false;
  const std::optional<StartOptions> options = ParseStartOptions(
      dos.Parameters(), {.directory = dialog.directory, .file = dialog.cursorfile});
  if (!options) {
    ErrorText = "Illegal command line parameter(s)!";
    return false;
  }
  // Checked before the change of directory, so a refused start leaves the current one alone.
  if (options->directory.size() > kMaxDirectory) {
    ErrorText = kDirectoryTooDeep;
    return false;
  }
  StartFile = options->file;
  dos.ChangeDirectory(options->directory);  // One that is gone leaves the program where it is.
  return true;
}

// C++ builds members in the order in which the class declares them, whatever the order here. That
// matters because current_file and catalogue are given other members. The text view and the
// current file share the screen window.
Browser::Browser(BrowserApplication& owner, Desk& own_desk, LoadBuffer& load_buffer,
                 const BrowserWindows& windows)
    : application(owner),
      desk(own_desk),
      input{desk, windows.input},
      text_view{.desk = desk, .window = windows.screen, .buffer = load_buffer.file_area},
      current_file{.dos = owner.dos,
                   .config = owner.config,
                   .desk = desk,
                   .load_buffer = load_buffer,
                   .option_set = option_set,
                   .text_view = text_view,
                   .infos_window = windows.infos,
                   .blocks_window = windows.blocks,
                   .screen_window = windows.screen},
      catalogue(owner, windows.catalogue, input) {}

Key WaitForBrowserKey(Browser& browser, const FilesList& files, bool shift_digits) {
  Terminal& terminal = browser.application.terminal;
  // Clearing the flag while reading it makes one change cause one refresh.
  if (std::exchange(browser.KeyHelpChanged, false)) browser.desk.RefreshKeyHelp(browser.Kind());
  if (!browser.notice.empty()) ShowMessage(terminal, browser.notice);

  const KeyWaitResult result = WaitForKey(terminal, {.desk = &browser.desk,
                                                     .help_kind = browser.Kind(),
                                                     .saver_allowed = true,
                                                     .shift_digits = shift_digits});

  // Letting go of Alt does not count, or nobody could read the answer to Alt-F2.
  if (!browser.notice.empty() && result.key != Key::kShiftChange) {
    browser.notice.clear();
    // The key help is drawn again at the next wait, now that the notice is done.
    browser.KeyHelpChanged = true;
  }
  if (result.screen_cleared) browser.ScreenLost = true;
  // The key is still returned, so a caller learns of the exit from QuitRequested.
  if (result.saver_requested) PrepareExit(browser, files, ChainRequest::kScreenSaver);
  return result.key;
}

std::optional<ListChange> GotoStartFile(Browser& browser, FilesList& files) {
  // Emptied as it is read, so that the name is looked for once. A final backslash marks a
  // directory: "GAMES\" is searched as the directory "GAMES".
  std::string name = std::exchange(browser.application.StartFile, "");
  const bool is_directory = name.ends_with('\\');
  if (is_directory) name.pop_back();
  return files.FilesListFind(name, is_directory);
}

void FollowOpenedEntry(Browser& browser, const std::optional<OpenedEntry>& opened) {
  browser.KeyHelpChanged = true;
  if (!opened) return;
  browser.DirectoryChanged = opened->directory_changed;
  browser.application.StartFile = opened->start_file;
}

// The digits are the Spectrum's cursor keys: 5 left, 6 down, 7 up and 8 right. Other keys move
// nothing.
std::optional<ListChange> MoveByCursorDigit(FilesList& files, Key key) {
  switch (key) {
    case Alt('5'): return files.FilesListColumnBack();
    case Alt('6'): return files.FilesListNext();
    case Alt('7'): return files.FilesListPrev();
    case Alt('8'): return files.FilesListColumnForward();
    default: return std::nullopt;
  }
}

bool PrepareExit(Browser& browser, const FilesList& files, ChainRequest request) {
  BrowserApplication& application = browser.application;
  MasterDialog& dialog = application.dialog;
  dialog.directory = application.dos.CurrentDirectory();
  dialog.cursorfile = files.FilesListCurrentName();
  dialog.line_no = CurrentRecordNumber(browser.database());

  // A file that is open out of sight, for a thumbnail, is not one that the user has loaded.
  const FileEntry* const entry = CurrentFileEntry(browser.current_file);
  const bool loaded = entry != nullptr && CurrentFileIsVisible(browser.current_file);
  dialog.loaded_file = loaded ? entry->identity.name : "";

  // This comes after the fields above because PrepareCall reads the directory and replaces
  // loaded_file. If it refuses, the program stays and QuitRequested is untouched.
  if (request == ChainRequest::kCall && !PrepareCall(browser)) return false;
  application.QuitRequested = application.WriteDialogCall(request);
  return application.QuitRequested;
}

void OfferReturnToDos(Browser& browser, const FilesList& files) {
  if (ConfirmReturnToDos(browser.application.terminal)) {
    PrepareExit(browser, files, ChainRequest::kReturnToDos);
  }
  // Needed when the user declines, since the question has been on the screen.
  browser.KeyHelpChanged = true;
}

void LeaveDirectory(Browser& browser) {
  // The settings have to be stored before the close, while the current file can still name its
  // entry.
  StoreFileSettings(browser.database(), CurrentFileEntry(browser.current_file), browser.option_set);
  CurrentFileClose(browser.current_file);
  browser.KeyHelpChanged = true;
}

}  // namespace mor
