// What the FILES list does with its entries.

#include "catalogue/windows/database_files.h"
#include "catalogue/windows/files_list.h"
#include "framework/desk/message_line.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/tape_view.h"

namespace mor {
namespace {

// Its last name with a backslash behind it; empty for the root of a drive.
std::string StartFileFor(const std::string& directory) {
  // "C:\GAMES\ARCADE" gives "ARCADE\", and "C:\" gives an empty name. Without a backslash rfind
  // returns npos, which plus 1 is 0, so the whole text is the name.
  const std::string name = directory.substr(directory.rfind('\\') + 1);
  return name.empty() ? "" : name + '\\';
}

}  // namespace

bool FilesList::FilesListCurrentIsFile() const {
  const std::shared_ptr<FileEntry> entry = Entry(current_);
  return entry && IsFile(*entry);
}

std::string FilesList::FilesListCurrentName() const {
  return FilesListCurrentIsFile() ? Entry(current_)->identity.name : "";
}

std::optional<OpenedEntry> FilesList::FilesListOpenCurrent(DatabaseWindow& database,
                                                           OptionSet& option_set,
                                                           bool force_checksum) {
  setup_.desk.DeskShowBusy();
  const std::shared_ptr<FileEntry> entry = Entry(current_);
  // The list is empty, so there is nothing to open.
  if (!entry) return std::nullopt;
  if (!IsFile(*entry)) return EnterDirectory(entry->identity);
  LoadFile(database, option_set, force_checksum);
  // With `directory_changed` false the caller can tell that a file was chosen and the list still
  // holds.
  return OpenedEntry{};
}

bool FilesList::FilesListDeleteCurrent() {
  // The disk comes first: if the file cannot be deleted, the list keeps its entry.
  if (!FilesListCurrentIsFile() || !setup_.dos.DeleteFile(FilesListCurrentName())) return false;
  entries_.erase(entries_.begin() + (current_ - 1));
  // After the last entry was erased the cursor is one too far. At 10 of 10 it goes back to 9;
  // elsewhere the next entry moves up under it.
  PlaceCursor(current_);
  return true;
}

void FilesList::FilesListChecksumAll(bool force) {
  Terminal& terminal = setup_.desk.terminal();
  setup_.desk.DeskShowBusy();
  ShowProgress(terminal, 0, /*reset=*/true);
  for (int index = 1; index <= Count(); ++index) {
    FileEntryChecksum(*Entry(index), setup_.dos, force);
    // Count is at least 1 inside the loop, so the division is sound. The first of 8 entries gives
    // 12.5.
    ShowProgress(terminal, index * 100.0 / Count());
  }
}

bool FilesList::FilesListClearLink(int record_number) {
  bool cleared = false;
  for (const std::shared_ptr<FileEntry>& entry : entries_) {
    if (entry->record_number != record_number) continue;
    // Not kNotCatalogued, so that the next look-up searches the table again. The loop goes on, as
    // several entries may share the number.
    entry->record_number = kNotLookedUp;
    cleared = true;
  }
  return cleared;
}

std::optional<OpenedEntry> FilesList::EnterDirectory(const FileIdentity& directory) {
  const bool go_back =
      setup_.config.miscellaneous.go_back && directory.size == kParentDirectorySize;
  // Has to be read before the change, after which the directory just left is no longer the current
  // one.
  const std::string left = setup_.dos.CurrentDirectory();
  if (!setup_.dos.ChangeDirectory(directory.name)) return std::nullopt;
  return OpenedEntry{.directory_changed = true, .start_file = go_back ? StartFileFor(left) : ""};
}

void FilesList::LoadFile(DatabaseWindow& database, OptionSet& option_set, bool force_checksum) {
  CurrentFile& file = setup_.current_file;
  const std::shared_ptr<FileEntry> entry = Entry(current_);
  CurrentFileOpen(file, entry, force_checksum);
  // The record's picture takes precedence. The file's own is shown only when the record gave none,
  // and the tape view is likewise told not to show itself over a record's picture.
  const bool picture_shown = ShowFileDatabaseInfo(database, entry.get(), option_set).picture_shown;
  if (!picture_shown) CurrentFileShowPicture(file);
  InfosBuild(file);
  InfosRefresh(file);
  CurrentFileDrawTapeBlocks(file);
  // The cycle depends on the type of the loaded file, so it can be chosen only after
  // CurrentFileOpen.
  setup_.desk.ChooseWindowCycle(static_cast<int>(CurrentFileType(file)));
  TapeViewOpen(file, {.show = !picture_shown});
}

}  // namespace mor
