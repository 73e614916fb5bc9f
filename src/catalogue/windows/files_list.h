#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/tables/directory_scan.h"
#include "catalogue/windows/database_window.h"
#include "framework/desk/desk.h"
#include "framework/desk/list_cursor.h"
#include "spectrum/views/current_file.h"

namespace mor {

struct FilesListSetup {
  Dos& dos;
  const ConfigValues& config;
  Desk& desk;
  int window;
  CurrentFile& current_file;
  int cell_width = 14;
  int cell_height = 1;
};

struct OpenedEntry {
  bool directory_changed = false;
  // With Go-Back, the directory just left with a backslash behind it: the next start file.
  std::string start_file;
};

// One directory as a grid of cells that is filled column by column. The cursor is a bar while the
// list's window is the active one, and a frame otherwise.
class FilesList {
 public:
  explicit FilesList(const FilesListSetup& setup);
  FilesList(const FilesList&) = delete;
  FilesList& operator=(const FilesList&) = delete;
  virtual ~FilesList() = default;

  void FilesListScan();
  void FilesListSort();
  const FileEntries& Entries() const { return entries_; }

  // Writes the directory above the window, and draws the page.
  void FilesListLayout();
  virtual void FilesListDrawPage();
  // With exclusive-or: a second call removes it.
  virtual void FilesListDrawCursor(bool active);
  // For when another window has become the active one.
  void FilesListRedrawCursor();

  // The moves draw the cursor. After ListChange::kPage it is for the caller to draw the page.
  ListChange FilesListNext() { return Step(+1); }
  ListChange FilesListPrev() { return Step(-1); }
  ListChange FilesListColumnForward() { return Step(+rows_); }
  ListChange FilesListColumnBack() { return Step(-rows_); }
  ListChange FilesListPageForward() { return Step(+CellsPerPage()); }
  ListChange FilesListPageBack() { return Step(-CellsPerPage()); }
  ListChange FilesListHome() { return FilesListGotoIndex(1); }
  ListChange FilesListEnd() { return FilesListGotoIndex(Count()); }
  ListChange FilesListGotoIndex(int index);
  // The move of an arrow key, Home, End, PgUp or PgDn; nothing for any other key.
  std::optional<ListChange> FilesListMoveByKey(Key key);
  // Moves to the file or subdirectory of that name; nothing when there is none.
  std::optional<ListChange> FilesListFind(std::string_view name, bool is_directory);

  bool FilesListCurrentIsFile() const;
  // Empty unless the cursor is on a file.
  std::string FilesListCurrentName() const;
  // Enters a directory or drive, or loads a file and shows it in all its windows. Nothing for a
  // directory that cannot be entered. Whether a file could be read, the current file tells.
  std::optional<OpenedEntry> FilesListOpenCurrent(DatabaseWindow& database, OptionSet& option_set,
                                                  bool force_checksum = false);
  // Deletes the file from the disk and from the list. The caller draws the page.
  bool FilesListDeleteCurrent();

  // With a progress bar in the message line.
  void FilesListChecksumAll(bool force = false);
  // For a record that has been deleted. True when an entry had its number.
  bool FilesListClearLink(int record_number);

 protected:
  const FilesListSetup& setup() const { return setup_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Entries count from 1. Null when there is no such entry.
  std::shared_ptr<FileEntry> Entry(int index) const;
  int CurrentIndex() const { return current_; }
  int TopIndex() const { return top_; }
  bool MovedForward() const { return forward_; }
  int CellsPerPage() const { return columns_ * rows_; }
  // Where in the window an entry of the page lies.
  CellRect CellOf(int index) const;

 private:
  ListChange Step(int distance);
  void PlaceCursor(int index);
  void ShowCursor();
  void DrawCell(int index);
  std::optional<OpenedEntry> EnterDirectory(const FileIdentity& directory);
  void LoadFile(DatabaseWindow& database, OptionSet& option_set, bool force_checksum);

  FilesListSetup setup_;
  int columns_;
  int rows_;
  FileEntries entries_;
  int current_ = 1;
  int top_ = 1;  // The entry in the first cell.
  bool forward_ = true;
  bool cursor_active_;  // How the cursor was last drawn.
};

}  // namespace mor
