/*
 * Turns one key into one operation on the DATABASE window and tells the caller whether the key was
 * used. Moves and column commands go straight to the window's functions, while Enter, F4 and
 * printable keys edit the current cell. Del asks first, then clears the current record and takes
 * its number out of the FILES list, if one was given.
 */
#include "catalogue/windows/database_keys.h"

#include <optional>

#include "catalogue/windows/database_editing.h"
#include "framework/desk/message_line.h"

namespace mor {
namespace {

void DeleteIfConfirmed(DatabaseWindow& database, FilesList* files) {
  Desk& desk = database.context.desk();
  if (AskYesNo(desk.terminal(), "Delete complete line (y/n) ?")) {
    const std::optional<int> deleted = ClearCurrentRecord(database);
    // The list is drawn again only when one of its entries had the number, since that entry's
    // colours change.
    if (deleted && files && files->FilesListClearLink(*deleted)) files->FilesListDrawPage();
  }
  desk.RefreshKeyHelp(desk.KeyHelpKind());
}

}  // namespace

KeyUse HandleDatabaseKey(DatabaseWindow& database, Key key, FilesList* files) {
  switch (key) {
    case Key::kUp: PreviousRecord(database); break;
    case Key::kDown: NextRecord(database); break;
    case Key::kPageUp: PageUpRecords(database); break;
    case Key::kPageDown: PageDownRecords(database); break;
    case Key::kHome: GotoFirstRecord(database); break;
    case Key::kEnd: GotoLastRecord(database); break;
    case Key::kLeft: PreviousColumn(database); break;
    case Key::kRight: NextColumn(database); break;
    case Key::kCtrlLeft: FirstColumn(database); break;
    case Key::kCtrlRight: LastColumn(database); break;
    case Ctrl('W'): WidenColumn(database); break;
    case Ctrl('L'): NarrowColumn(database); break;
    case Ctrl('H'): HideColumn(database); break;
    case Ctrl('S'): ShowAllColumns(database); break;
    case Key::kEnter: EditCurrentCell(database); break;
    case Key::kF4: EditCurrentCell(database, {.choose = true}); break;
    case Key::kDelete: DeleteIfConfirmed(database, files); break;
    default:
      // A printable key is handed on as the first key of the edit, so typing needs no Enter before
      // it.
      if (!IsPrintable(key)) return KeyUse::kUnused;
      EditCurrentCell(database, {.first_key = key});
  }
  return KeyUse::kUsed;
}

}  // namespace mor
