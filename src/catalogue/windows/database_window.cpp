// The DATABASE window's cursor and columns.

#include "catalogue/windows/database_window.h"

#include <algorithm>

namespace mor {
namespace {

void MoveToRecord(DatabaseWindow& database, ScrollCommand command) {
  const ListSize size{.count = database.table.RecordCount(), .height = RecordRows(database)};
  const ListChange change = database.position.records.Move(command, size);
  // Other records have come into the window, so they must be read before the refresh below. A move
  // within the page only needs drawing, and one that changes nothing does not even do that.
  if (change == ListChange::kPage) database.reload = true;
  if (change != ListChange::kNone) RefreshDatabaseWindow(database);
}

void MoveToColumn(DatabaseWindow& database, DatabaseColumn column) {
  if (!database.table.IsOpen() || column == database.position.column) return;
  database.position.column = column;
  RefreshDatabaseWindow(database);
}

}  // namespace

DatabaseWindow::DatabaseWindow(const CatalogueContext& lent, const LinkTables& tables,
                               int desk_window, int start_record)
    : context(lent), table(lent.dos, lent.config), link_tables(tables), window(desk_window) {
  // The lower limit is applied last, so that it wins for an empty table. With 5 records a start at
  // 12 becomes 5; with none, the minimum is 0 and the cursor still stands on 1.
  position.records.current = std::max(1, std::min(start_record, table.RecordCount()));
  // Only sets the flags and the scroll position. The first drawing is left to a later call.
  ScrollToCurrentRecord(*this, /*redraw=*/false);
}

int CurrentRecordNumber(const DatabaseWindow& database) {
  return database.table.IsOpen() ? database.position.records.current : 0;
}

std::optional<DatabaseRecord> ReadCurrentRecord(DatabaseWindow& database, bool require_used) {
  std::optional<DatabaseRecord> record = database.table.ReadRecord(CurrentRecordNumber(database));
  // A free record can be read like a used one. Callers that want to see it pass false for
  // `require_used`.
  if (record && require_used && !IsUsed(*record)) return std::nullopt;
  return record;
}

bool WriteCurrentRecord(DatabaseWindow& database, const DatabaseRecord& record) {
  const bool written = database.table.WriteRecord(CurrentRecordNumber(database), record);
  if (!written) database.context.terminal().Beep(kRefusalTone);
  // Set after a failure too, so that the next drawing shows what the file holds and not what the
  // page held before.
  database.reload = true;
  return written;
}

void ScrollToCurrentRecord(DatabaseWindow& database, bool redraw) {
  database.redraw = true;
  // The page is read again only if it had to move to bring the cursor into view. Without `redraw`
  // both flags wait for the next DrawDatabaseWindow.
  if (database.position.records.Reveal(RecordRows(database))) database.reload = true;
  if (redraw) DrawDatabaseWindow(database);
}

void GotoFirstRecord(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kHome); }
void GotoLastRecord(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kEnd); }
void PreviousRecord(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kUp); }
void NextRecord(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kDown); }
void PageUpRecords(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kPageUp); }
void PageDownRecords(DatabaseWindow& database) { MoveToRecord(database, ScrollCommand::kPageDown); }

void PreviousColumn(DatabaseWindow& database) {
  MoveToColumn(database, PrevVisibleColumn(database.widths, database.position.column));
}

void NextColumn(DatabaseWindow& database) {
  MoveToColumn(database, NextVisibleColumn(database.widths, database.position.column));
}

void FirstColumn(DatabaseWindow& database) {
  MoveToColumn(database, FirstVisibleColumn(database.widths));
}

void LastColumn(DatabaseWindow& database) {
  MoveToColumn(database, LastVisibleColumn(database.widths));
}

void SetColumnWidths(DatabaseWindow& database, const ColumnWidths& widths) {
  database.widths = widths;
  FitColumnLayout(database.widths);
  // The cursor has to stand on a visible column, and only the fitted widths tell which ones are
  // visible. Hence the fitting comes first.
  database.position.column = FirstVisibleColumn(database.widths);
  database.redraw = true;
}

void WidenColumn(DatabaseWindow& database) {
  if (!database.table.IsOpen()) return;
  // Widening is the one change here that can outgrow the window, so it alone is given the window's
  // width.
  const int window_width = database.context.desk().GetWindowExtent(database.window).width;
  if (ColumnsWiden(database.widths, database.position.column, window_width)) {
    RefreshDatabaseWindow(database);
  }
}

void NarrowColumn(DatabaseWindow& database) {
  if (database.table.IsOpen() && ColumnsNarrow(database.widths, database.position.column)) {
    RefreshDatabaseWindow(database);
  }
}

void HideColumn(DatabaseWindow& database) {
  if (database.table.IsOpen() && ColumnsHide(database.widths, database.position.column)) {
    // The cursor's own column has just gone, so the cursor must move to one that is still visible.
    // As that is a different column, MoveToColumn does not return early and also draws the window,
    // which is why no refresh stands here.
    FirstColumn(database);
  }
}

void ShowAllColumns(DatabaseWindow& database) {
  // The cursor can stay where it is, because its column was visible before and still is.
  if (database.table.IsOpen() && ColumnsShowAll(database.widths)) RefreshDatabaseWindow(database);
}

}  // namespace mor
