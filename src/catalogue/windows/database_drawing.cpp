// The text of the DATABASE window, and its drawing.

#include <algorithm>
#include <utility>

#include "catalogue/tables/database_cell.h"
#include "catalogue/windows/database_window.h"
#include "framework/text/fields.h"
#include "framework/text/line_chars.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr int kHeaderRows = 2;

enum class HeaderLine { kNames = 1, kRule = 2 };  // Each value is its row.

int WindowWidth(const DatabaseWindow& database) {
  return database.context.desk().GetWindowExtent(database.window).width;
}

// After a read error the old page stays on the screen. The reload flag is cleared all the same, so
// drawing does not try the read again until someone asks for it.
void ReloadDatabasePage(DatabaseWindow& database) {
  auto records =
      database.table.ReadRecords(database.position.records.top + 1, RecordRows(database));
  if (records) database.page = std::move(*records);
  database.reload = false;
  database.redraw = true;
}

// Of a column that is wider than the window, it shows the start.
void ScrollToCurrentColumn(DatabaseWindow& database) {
  DatabasePosition& position = database.position;
  const int start = ColumnStart(database.widths, position.column);
  const int end = start + database.widths[position.column];
  // The max scrolls right until the column's end shows, and the min then brings its start back
  // into view. In a window of 80, a column from 70 to 100 needs a scroll of at least 20; one from
  // 70 to 160 would need 80, but is held at 70.
  position.scrolled = std::min(std::max(position.scrolled, end - WindowWidth(database)), start);
}

void AppendCell(std::string& line, char separator, std::string_view text, int width) {
  // An empty line marks the first cell, which gets no separator in front.
  if (!line.empty()) line += separator;
  line += LeftInField(text, width);
}

std::string BuildHeaderLine(const ColumnWidths& widths, HeaderLine kind) {
  std::string line;
  for (const DatabaseColumn column : VisibleColumns(widths)) {
    if (kind == HeaderLine::kNames) {
      const std::string name = GetField(kDatabaseColumnNames, static_cast<int>(column) + 1);
      AppendCell(line, kVerticalLine, name + ':', widths[column]);
    } else {
      // The rule uses the same widths as the other lines, so each cross falls exactly where they
      // have their vertical line.
      AppendCell(line, kCross, CharString(kHorizontalLine, widths[column]), widths[column]);
    }
  }
  return line;
}

// One for each row. They are built column by column, so that a linking file is opened only once.
std::vector<std::string> BuildRecordLines(const DatabaseWindow& database) {
  std::vector<std::string> lines(RecordRows(database));
  for (const DatabaseColumn column : VisibleColumns(database.widths)) {
    const int width = database.widths[column];
    std::vector<std::string> cells = FormatDatabaseColumn(
        SourceOfColumn(database, column), width, database.page, database.position.records.top + 1);
    // Near the table's end the page has fewer records than the window has rows. The padding gives
    // those rows blank cells, so every line can be built in the same way.
    cells.resize(lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
      AppendCell(lines[row], kVerticalLine, cells[row], width);
    }
  }
  return lines;
}

void WriteDatabaseLine(const DatabaseWindow& database, int row, std::string_view line) {
  // The scroll must not exceed the line's length, or substr throws. ScrollToCurrentColumn keeps it
  // at or before the start of the current column.
  database.context.desk().WindowWriteRow(row, line.substr(database.position.scrolled));
}

void WriteCurrentLine(const DatabaseWindow& database, std::string_view line) {
  const DatabasePosition& position = database.position;
  const int row = kHeaderRows + position.records.Row();
  Desk& desk = database.context.desk();
  desk.SetWindowColours({.ink = Colour::kBlack, .paper = Colour::kWhite, .bright = true});
  WriteDatabaseLine(database, row, line);
  if (database.active) {
    const int start = ColumnStart(database.widths, position.column);
    // A column wider than the window is cut to the window's width, to match the scroll that shows
    // its start.
    const int width = std::min<int>(database.widths[position.column], WindowWidth(database));
    desk.SetWindowColours({.inverse = true});
    // Window columns count from 1: a cell that starts at 70 with a scroll of 20 is written at
    // column 51. The text comes from the unscrolled line, hence the plain start there.
    desk.WindowWriteAt({start - position.scrolled + 1, row}, line.substr(start, width));
  }
  desk.ResetWindowColours();
}

// False when a key cut it short. The current line is never left out.
bool DrawLines(const DatabaseWindow& database) {
  const Terminal& terminal = database.context.terminal();
  bool complete = true;
  const auto write_unless_interrupted = [&](int row, std::string_view line) {
    // Once a key has been seen, this stays false, so the later rows are skipped without asking the
    // terminal again.
    complete = complete && !terminal.KeyWaiting();
    if (complete) WriteDatabaseLine(database, row, line);
  };

  for (const HeaderLine kind : {HeaderLine::kNames, HeaderLine::kRule}) {
    write_unless_interrupted(static_cast<int>(kind), BuildHeaderLine(database.widths, kind));
  }
  const std::vector<std::string> lines = BuildRecordLines(database);
  const int current_row = database.position.records.Row();
  // Drawn ahead of the other records, so the user can follow the cursor even while waiting keys
  // keep interrupting the rest. The row must lie between 1 and the number of record rows.
  WriteCurrentLine(database, lines[current_row - 1]);
  for (int row = 1; row <= std::ssize(lines); ++row) {
    if (row != current_row) write_unless_interrupted(kHeaderRows + row, lines[row - 1]);
  }
  return complete;
}

}  // namespace

ColumnSource SourceOfColumn(const DatabaseWindow& database, DatabaseColumn column) {
  const std::optional<LinkKind> kind = LinkKindOf(column);
  return {column, kind ? database.link_tables[*kind] : nullptr, database.context.config};
}

int RecordRows(const DatabaseWindow& database) {
  // Without a window there are no rows, so a page read for it asks for no records.
  if (database.window == Desk::kNoWindow) return 0;
  return database.context.desk().GetWindowExtent(database.window).height - kHeaderRows;
}

void DrawDatabaseWindow(DatabaseWindow& database) {
  if (!database.table.IsOpen() || database.window == Desk::kNoWindow) return;
  // The reload comes before the test of the redraw flag because it sets that flag. With a closed
  // table or no window, both flags stay as they are for a later call.
  if (database.reload) ReloadDatabasePage(database);
  if (!database.redraw) return;

  ScrollToCurrentColumn(database);
  database.context.desk().SetCurrentWindow(database.window);
  database.context.desk().ResetWindowColours();
  // An interrupted drawing leaves the flag set, so the next call starts over and fills in the
  // missing rows.
  database.redraw = !DrawLines(database);
}

void RefreshDatabaseWindow(DatabaseWindow& database) {
  database.redraw = true;
  DrawDatabaseWindow(database);
}

void ReloadDatabaseWindow(DatabaseWindow& database) {
  database.reload = true;
  DrawDatabaseWindow(database);
}

void ActivateDatabaseWindow(DatabaseWindow& database, bool active) {
  // The exchange stores the new state before the redraw, which reads it to decide whether to show
  // the cell cursor. Setting the same state again draws nothing.
  if (std::exchange(database.active, active) != active) RefreshDatabaseWindow(database);
}

}  // namespace mor
