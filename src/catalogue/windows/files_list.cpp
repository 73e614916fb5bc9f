// The FILES list's page and cursor.

#include "catalogue/windows/files_list.h"

#include <algorithm>

#include "framework/files/file_names.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

std::string CellText(const FileEntry& entry) {
  // The space keeps file names in line with the names in brackets: " GAME.TAP" above "[DEMOS]".
  return IsFile(entry) ? ' ' + entry.identity.name : '[' + entry.identity.name + ']';
}

void SetCellColours(const FilesListSetup& setup, const FileEntry& entry) {
  Desk& desk = setup.desk;
  if (!IsFile(entry)) return desk.SetWindowColours({.ink = Colour::kRed});
  if (IsCatalogued(entry)) desk.SetWindowColours({.bright = true});
  // Compared by address, so only the very entry that was loaded is marked, not another one with
  // the same name.
  if (&entry != CurrentFileEntry(setup.current_file)) return;
  if (setup.config.miscellaneous.loaded_file_blinking) {
    desk.SetWindowColours({.flash = true});
  } else {
    desk.SetWindowColours({.ink = Colour::kWhite, .paper = Colour::kMagenta});
  }
}

}  // namespace

// The divisions round down, so only whole cells count. A window 60 wide with cells of 14 has 4
// columns, and the remaining 4 characters stay unused.
FilesList::FilesList(const FilesListSetup& setup)
    : setup_(setup),
      columns_(setup.desk.GetWindowExtent(setup.window).width / setup.cell_width),
      rows_(setup.desk.GetWindowExtent(setup.window).height / setup.cell_height),
      cursor_active_(setup.desk.ActiveWindow() == setup.window) {}

void FilesList::FilesListScan() {
  entries_ = ScanDirectory(setup_.dos, setup_.config);
  forward_ = true;
}

void FilesList::FilesListSort() {
  // The cursor and the top are places in the list, not entries, so after sorting another entry may
  // lie under the cursor.
  SortFileEntries(entries_, setup_.config.miscellaneous.sort_by_extensions);
}

void FilesList::FilesListLayout() {
  Desk& desk = setup_.desk;
  desk.SetCurrentWindow(setup_.window);
  desk.WindowWriteCaption(ShortenPath(setup_.dos.CurrentDirectory(), desk.GetWindowExtent().width));
  FilesListDrawPage();
}

void FilesList::FilesListDrawPage() {
  setup_.desk.SetCurrentWindow(setup_.window);
  setup_.desk.ResetWindowColours();
  // Runs over the whole page even when the list ends earlier. The cells behind the last entry are
  // written blank, which removes what an earlier page left there.
  for (int index = top_; index < top_ + CellsPerPage(); ++index) DrawCell(index);
  ShowCursor();
}

void FilesList::FilesListDrawCursor(bool active) {
  setup_.desk.XorWindowCursor(setup_.window, CellOf(current_),
                              active ? CursorShape::kFilled : CursorShape::kOutline);
}

void FilesList::FilesListRedrawCursor() {
  // Drawing in the old shape removes the old cursor. `cursor_active_` must therefore still hold
  // that shape, and ShowCursor updates it only afterwards.
  FilesListDrawCursor(cursor_active_);
  ShowCursor();
}

ListChange FilesList::FilesListGotoIndex(int index) {
  // A step of 0 would draw the cursor twice for nothing and turn `forward_` to false.
  return index == current_ ? ListChange::kNone : Step(index - current_);
}

std::optional<ListChange> FilesList::FilesListMoveByKey(Key key) {
  switch (key) {
    case Key::kUp: return FilesListPrev();
    case Key::kDown: return FilesListNext();
    case Key::kLeft: return FilesListColumnBack();
    case Key::kRight: return FilesListColumnForward();
    case Key::kPageUp: return FilesListPageBack();
    case Key::kPageDown: return FilesListPageForward();
    case Key::kHome: return FilesListHome();
    case Key::kEnd: return FilesListEnd();
    default: return std::nullopt;
  }
}

std::optional<ListChange> FilesList::FilesListFind(std::string_view name, bool is_directory) {
  // The comparison below is exact, so the name is first cut to the longest length and put in upper
  // case.
  const std::string wanted = UpperCaseOf(name.substr(0, kMaxFileName));
  const auto found = std::ranges::find_if(entries_, [&](const std::shared_ptr<FileEntry>& entry) {
    return entry->identity.name == wanted &&
           (is_directory ? entry->identity.size == kSubdirectorySize : IsFile(*entry));
  });
  if (found == entries_.end()) return std::nullopt;
  return FilesListGotoIndex(static_cast<int>(found - entries_.begin()) + 1);
}

std::shared_ptr<FileEntry> FilesList::Entry(int index) const {
  return index >= 1 && index <= Count() ? entries_[index - 1] : nullptr;
}

CellRect FilesList::CellOf(int index) const {
  // Cells run down a column before the next one starts. With 20 rows, cells of 14 by 1 and the top
  // at 1, entry 23 has place 22, which is column 1 and row 2, so left is 15 and top is 3.
  const int place = index - top_;
  return {.left = place / rows_ * setup_.cell_width + 1,
          .top = place % rows_ * setup_.cell_height + 1,
          .width = setup_.cell_width,
          .height = setup_.cell_height};
}

ListChange FilesList::Step(int distance) {
  const int previous = current_;
  const int previous_top = top_;
  forward_ = distance > 0;
  // Removes the cursor while `current_` and `top_` still describe the place where it was drawn.
  // After PlaceCursor the old cell could not be found again.
  FilesListDrawCursor(cursor_active_);
  PlaceCursor(current_ + distance);
  ShowCursor();
  if (top_ != previous_top) return ListChange::kPage;
  return current_ != previous ? ListChange::kCursor : ListChange::kNone;
}

// On the nearest entry. The page follows by whole columns.
void FilesList::PlaceCursor(int index) {
  // An empty list gives 1, where Entry finds nothing. The top moves by whole columns: with 20 rows
  // and 80 cells, going from top 1 to entry 81 makes the top 21.
  current_ = std::max(1, std::min(index, Count()));
  while (current_ >= top_ + CellsPerPage()) top_ += rows_;
  while (current_ < top_) top_ -= rows_;
}

void FilesList::ShowCursor() {
  cursor_active_ = setup_.desk.ActiveWindow() == setup_.window;
  FilesListDrawCursor(cursor_active_);
}

void FilesList::DrawCell(int index) {
  const std::shared_ptr<FileEntry> entry = Entry(index);
  const CellRect cell = CellOf(index);
  if (entry) SetCellColours(setup_, *entry);
  setup_.desk.WindowWriteAt({cell.left, cell.top},
                            LeftInField(entry ? CellText(*entry) : "", cell.width));
  // Keeps the colours of this entry from spilling into the next cell.
  setup_.desk.ResetWindowColours();
}

}  // namespace mor
