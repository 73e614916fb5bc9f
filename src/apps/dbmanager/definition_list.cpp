/*
 * Keeps the definitions as one flat list of lines and edits them. No index of heads or groups is
 * stored: the search methods count or walk the lines anew at each call. An operation finds the
 * range around Cursor, changes the list through InsertLine or RemoveLines, and then corrects the
 * scroll places with ShowCursorDefinition or ShowCursorLine. A line number taken before such a
 * change may stand for another line after it.
 */
#include "apps/dbmanager/definition_list.h"

#include <algorithm>
#include <utility>

#include "catalogue/tables/columns.h"

namespace mor {
namespace {

constexpr int kLargestByte = 255;

ExportImportLine MakeAttributeLine(LineKind kind) {
  return {.kind = kind, .value = RangeOfAttribute(kind).min};
}

}  // namespace

AttributeRange RangeOfAttribute(LineKind kind) {
  switch (kind) {
    case LineKind::kType: return {0, static_cast<int>(kDatabaseColumnCount) - 1};
    case LineKind::kX: return {1, kLargestByte};
    default: return {0, kLargestByte};
  }
}

// Searching

int DefinitionList::CountDefinitions(int line) const {
  const auto end = Lines.begin() + std::min(line, Count());
  return static_cast<int>(std::ranges::count_if(Lines.begin(), end, &ExportImportLine::IsHead));
}

int DefinitionList::HeadOfDefinition(int n) const {
  int head = 0;
  for (int passed = 0; passed < n; ++passed) head = NextDefinition(head + 1);
  return head <= Count() ? head : 0;
}

int DefinitionList::DefinitionStart(int line) const {
  const int head = HeadOfDefinition(CountDefinitions(line));
  return head == 0 ? line : head;
}

// Needs a column line above each attribute. That holds because NewAttribute inserts only inside a
// group and DeleteColumnLine removes a column together with its attributes.
int DefinitionList::GroupStart(int line) const {
  while (Line(line)->IsAttribute()) --line;
  return line;
}

int DefinitionList::NextDefinition(int line) const {
  while (line <= Count() && !Line(line)->IsHead()) ++line;
  return line;
}

int DefinitionList::NextGroupStart(int line) const {
  while (line <= Count() && Line(line)->IsAttribute()) ++line;
  return line;
}

// A head without lines gives last = first - 1, so last + 1 is still the place to insert: a head on
// 4 before one on 5 gives 5 and 4.
DefinitionList::Range DefinitionList::DefinitionRange() const {
  const int first = DefinitionStart(Cursor) + 1;
  return {first, NextDefinition(first) - 1};
}

// EXPORT/IMPORT

DefinitionList::Row DefinitionList::DefinitionRow(int row) const {
  const int n = CountDefinitions(DefinitionTop) + row - 1;
  const ExportImportLine* const head = Line(HeadOfDefinition(n));
  return {head, head != nullptr && n == CountDefinitions(Cursor)};
}

bool DefinitionList::MoveAmongDefinitions(ScrollCommand command) {
  if (command == ScrollCommand::kUp || command == ScrollCommand::kPageUp) GoToHead();
  const int n = CountDefinitions(Cursor);
  const int total = CountDefinitions(Count());
  const bool backwards = command == ScrollCommand::kUp || command == ScrollCommand::kPageUp ||
                         command == ScrollCommand::kHome;
  if (backwards ? n <= 1 : n >= total) return false;

  const int page = definition_rows_;
  switch (command) {
    case ScrollCommand::kUp: Cursor = HeadOfDefinition(n - 1); break;
    case ScrollCommand::kDown: Cursor = HeadOfDefinition(n + 1); break;
    case ScrollCommand::kPageUp: Cursor = n > page ? HeadOfDefinition(n - page) : 1; break;
    case ScrollCommand::kPageDown: Cursor = HeadOfDefinition(std::min(n + page, total)); break;
    case ScrollCommand::kHome: Cursor = 1; break;
    default: Cursor = HeadOfDefinition(total); break;
  }
  ShowCursorDefinition();
  return true;
}

void DefinitionList::AddDefinition(LineKind kind, std::string file_name) {
  if (InsertLine(Count() + 1, {.kind = kind, .file_name = std::move(file_name)})) {
    ShowCursorDefinition();
  }
}

ExportImportLine* DefinitionList::GoToHead() {
  Cursor = DefinitionStart(Cursor);
  ExportImportLine* const line = RecordListItem(Lines, Cursor);
  return line != nullptr && line->IsHead() ? line : nullptr;
}

void DefinitionList::RemoveDefinition() {
  if (IsEmpty()) return;
  Cursor = DefinitionStart(Cursor);
  RemoveLines(Cursor, NextDefinition(Cursor + 1));
  // The next head has moved up under the cursor. Behind the last definition there is none, so the
  // cursor goes back to the definition before.
  if (Cursor > Count()) Cursor = DefinitionStart(std::max(Count(), 1));
  ShowCursorDefinition();
}

void DefinitionList::ShowCursorDefinition() {
  if (Cursor < DefinitionTop) DefinitionTop = DefinitionStart(Cursor);
  // With 5 rows and the cursor in the seventh definition, the top must be at least the third.
  const int lowest_top = CountDefinitions(Cursor) - definition_rows_ + 1;
  if (CountDefinitions(DefinitionTop) < lowest_top) DefinitionTop = HeadOfDefinition(lowest_top);
  ColumnsTop = Cursor;
}

// COLUMNS

DefinitionList::Row DefinitionList::ColumnRow(int row) const {
  const Range range = DefinitionRange();
  const int line = ColumnsTop + row;
  if (line < range.first || line > range.last) return {};
  return {Line(line), line == Cursor};
}

std::optional<DefinitionList::Range> DefinitionList::MoveIn() {
  const Range range = DefinitionRange();
  if (range.first > range.last) return std::nullopt;
  if (Cursor >= range.first) return range;
  Cursor = range.first;
  ShowCursorLine();
  return std::nullopt;
}

bool DefinitionList::MoveAmongLines(ScrollCommand command) {
  const std::optional<Range> range = MoveIn();
  if (!range) return false;

  const int head = range->first - 1;
  ListCursor moved{.current = Cursor - head};
  moved.Move(command, {.count = range->last - head, .height = column_rows_});
  if (head + moved.current == Cursor) return false;
  Cursor = head + moved.current;
  ShowCursorLine();
  return true;
}

bool DefinitionList::NewColumnLine(LineKind kind) {
  if (kind != LineKind::kColumn) return NewAttribute(kind);
  NewColumn();
  return true;
}

void DefinitionList::NewColumn() {
  const Range range = DefinitionRange();
  int number = 1;
  for (int line = range.first; line <= range.last; line = NextGroupStart(line + 1)) ++number;
  if (InsertLine(range.last + 1, {.kind = LineKind::kColumn, .value = number})) ShowCursorLine();
}

bool DefinitionList::NewAttribute(LineKind kind) {
  if (!MoveIn()) return false;
  // Relies on the order of LineKind. In a group with TYPE and LEN, a new X passes TYPE and stops
  // at LEN. A column line or a head ends the search too, being greater than the attributes.
  int place = GroupStart(Cursor) + 1;
  while (place <= Count() && Line(place)->kind < kind) ++place;
  if (place <= Count() && Line(place)->kind == kind) return false;
  if (InsertLine(place, MakeAttributeLine(kind))) ShowCursorLine();
  return true;
}

ExportImportLine* DefinitionList::CursorAttribute() {
  return MoveIn() && Line(Cursor)->IsAttribute() ? RecordListItem(Lines, Cursor) : nullptr;
}

bool DefinitionList::ChangeColumnValue(int step) {
  ExportImportLine* const attribute = CursorAttribute();
  if (attribute == nullptr) return false;
  const AttributeRange range = RangeOfAttribute(attribute->kind);
  const int value = attribute->value + step;
  if (value < range.min || value > range.max) return false;
  attribute->value = value;
  return true;
}

bool DefinitionList::DeleteColumnLine() {
  const std::optional<Range> range = MoveIn();
  if (!range) return false;

  const bool attribute = Line(Cursor)->IsAttribute();
  const int end = attribute ? Cursor + 1 : NextGroupStart(Cursor + 1);
  RemoveLines(Cursor, end);
  // The tail of the definition is gone, so none of its lines moved up under the cursor. From a
  // column it goes back to the column line of the group before, or to the head if there was no
  // other group.
  if (end > range->last) Cursor = attribute ? Cursor - 1 : GroupStart(Cursor - 1);
  ShowCursorLine();
  return true;
}

void DefinitionList::ShowCursorLine() {
  // Keeps the cursor's row, Cursor - ColumnsTop, between 1 and column_rows_: with 10 rows and the
  // cursor on 15, the top may be 5 to 14.
  ColumnsTop = std::clamp(ColumnsTop, Cursor - column_rows_, Cursor - 1);
}

// The lines

bool DefinitionList::InsertLine(int before, ExportImportLine line) {
  RecordListSeek(Lines, before);
  const bool inserted = before > Count() ? RecordListAdd(Lines, std::move(line))
                                         : RecordListInsert(Lines, std::move(line));
  if (inserted) Cursor = RecordListCursor(Lines);
  return inserted;
}

void DefinitionList::RemoveLines(int first, int end) {
  // Backwards, so that a deletion does not shift the lines still to be deleted.
  for (int line = end - 1; line >= first; --line) {
    RecordListSeek(Lines, line);
    RecordListDeleteCurrent(Lines);
  }
}

}  // namespace mor
