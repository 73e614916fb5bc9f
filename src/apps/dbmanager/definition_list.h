#pragma once

#include <optional>
#include <string>

#include "framework/desk/list_cursor.h"
#include "framework/memory/lists.h"

namespace mor {

// In the order in which they follow a column line: its attributes, then the next column or head.
enum class LineKind { kType, kX, kLength, kColumn, kExport, kImport };

// A definition is a head (kExport or kImport) with the lines up to the next head. These are groups
// of a column line and at most one attribute of each kind.
struct ExportImportLine {
  bool IsHead() const { return kind > LineKind::kColumn; }
  bool IsAttribute() const { return kind < LineKind::kColumn; }

  LineKind kind;
  int value = 0;          // A column's number, or an attribute's value.
  std::string file_name;  // Of a head.
};

struct AttributeRange {
  int min;
  int max;
};

AttributeRange RangeOfAttribute(LineKind kind);

// The export and import definitions, with the one cursor that the EXPORT/IMPORT and COLUMNS windows
// share and the place that each is scrolled to. Lines and definitions count from 1. An operation
// that gives false or null has been refused.
//
// A column that is added before there is any definition belongs to none. Under the cursor, such a
// line takes the place of a head.
class DefinitionList {
 public:
  struct Row {
    const ExportImportLine* line = nullptr;  // Null in an empty row.
    bool has_cursor = false;
  };

  DefinitionList(int definition_rows, int column_rows)
      : definition_rows_(definition_rows), column_rows_(column_rows) {}

  bool IsEmpty() const { return Count() == 0; }

  // EXPORT/IMPORT

  Row DefinitionRow(int row) const;
  bool MoveAmongDefinitions(ScrollCommand command);
  void AddDefinition(LineKind kind, std::string file_name);
  // Puts the cursor on the head of its definition.
  ExportImportLine* GoToHead();
  void RemoveDefinition();

  // COLUMNS. While the cursor is on a head, every operation except adding a column just moves it to
  // the first line, and is refused.

  Row ColumnRow(int row) const;
  bool MoveAmongLines(ScrollCommand command);
  bool NewColumnLine(LineKind kind);
  ExportImportLine* CursorAttribute();
  bool ChangeColumnValue(int step);
  bool DeleteColumnLine();

 private:
  // The lines behind a head.
  struct Range {
    int first;
    int last;
  };

  int Count() const { return RecordListCount(Lines); }
  const ExportImportLine* Line(int line) const { return RecordListItem(Lines, line); }
  // The number of heads at or before a line.
  int CountDefinitions(int line) const;
  // The line of the nth head, or 0.
  int HeadOfDefinition(int n) const;
  // These two search backwards, and stay on the line when they find nothing.
  int DefinitionStart(int line) const;
  int GroupStart(int line) const;
  // These two search from the line on, and end behind the list when they find nothing.
  int NextDefinition(int line) const;
  int NextGroupStart(int line) const;

  Range DefinitionRange() const;
  // Gives the range when the cursor is in it already. Otherwise it moves the cursor from the head
  // to the first line, if there is one, and gives nothing.
  std::optional<Range> MoveIn();
  void NewColumn();
  bool NewAttribute(LineKind kind);
  // Leaves the cursor on the new line. False for want of memory.
  bool InsertLine(int before, ExportImportLine line);
  void RemoveLines(int first, int end);
  void ShowCursorDefinition();
  void ShowCursorLine();

  int definition_rows_;
  int column_rows_;
  RecordList<ExportImportLine> Lines;
  int Cursor = 1;
  int DefinitionTop = 1;  // The head in the first row of EXPORT/IMPORT.
  int ColumnsTop = 1;     // The line above the first row of COLUMNS.
};

}  // namespace mor
