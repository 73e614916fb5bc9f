#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/tables/columns.h"
#include "catalogue/tables/database_cell.h"
#include "catalogue/tables/main_table.h"
#include "catalogue/windows/catalogue_context.h"
#include "catalogue/windows/link_table.h"
#include "framework/desk/list_cursor.h"

namespace mor {

// A table that the program does not use is null.
using LinkTables = EnumArray<LinkKind, LinkTable*, kLinkKindCount>;

struct DatabasePosition {
  ListCursor records;
  DatabaseColumn column = DatabaseColumn::kNo;  // Always a visible one.
  int scrolled = 0;                             // The characters of a line left of the window.
};

// DATABASE.TBL as a table on the screen. While the file is not open, no operation does anything.
struct DatabaseWindow {
  // Opens the table at a record. With Desk::kNoWindow it only serves look-ups, and is never drawn.
  DatabaseWindow(const CatalogueContext& lent, const LinkTables& tables, int desk_window,
                 int start_record);

  CatalogueContext context;
  MainTable table;
  LinkTables link_tables;
  int window;
  ColumnWidths widths = kDefaultColumnWidths;
  DatabasePosition position;
  std::vector<DatabaseRecord> page;  // The records in the window.
  bool active = false;
  bool reload = true;  // The page is to be read again before it is drawn.
  bool redraw = true;
};

// 0 when the table is not open.
int CurrentRecordNumber(const DatabaseWindow& database);
// With `require_used`, nothing for a free record.
std::optional<DatabaseRecord> ReadCurrentRecord(DatabaseWindow& database, bool require_used = true);
// Sounds the refusal tone when it fails.
bool WriteCurrentRecord(DatabaseWindow& database, const DatabaseRecord& record);

ColumnSource SourceOfColumn(const DatabaseWindow& database, DatabaseColumn column);

// Drawing

// How many records the window has room for.
int RecordRows(const DatabaseWindow& database);
// Draws only when `reload` or `redraw` asks for it. It gives way to a waiting key, and then the
// next call does the work.
void DrawDatabaseWindow(DatabaseWindow& database);
void RefreshDatabaseWindow(DatabaseWindow& database);
// Reads the page again and draws it, for when the file has changed.
void ReloadDatabaseWindow(DatabaseWindow& database);
void ActivateDatabaseWindow(DatabaseWindow& database, bool active);
void ScrollToCurrentRecord(DatabaseWindow& database, bool redraw);

// Moving

void GotoFirstRecord(DatabaseWindow& database);
void GotoLastRecord(DatabaseWindow& database);
void PreviousRecord(DatabaseWindow& database);
void NextRecord(DatabaseWindow& database);
void PageUpRecords(DatabaseWindow& database);
void PageDownRecords(DatabaseWindow& database);

void PreviousColumn(DatabaseWindow& database);
void NextColumn(DatabaseWindow& database);
void FirstColumn(DatabaseWindow& database);
void LastColumn(DatabaseWindow& database);

// The layout

// Takes the widths of a state file, open table or not. The next DrawDatabaseWindow shows them.
void SetColumnWidths(DatabaseWindow& database, const ColumnWidths& widths);
void WidenColumn(DatabaseWindow& database);
void NarrowColumn(DatabaseWindow& database);
void HideColumn(DatabaseWindow& database);
void ShowAllColumns(DatabaseWindow& database);

}  // namespace mor
