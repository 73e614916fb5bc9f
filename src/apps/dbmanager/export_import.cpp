/*
 * Turns keys in the EXPORT/IMPORT and COLUMNS windows into operations on a DefinitionList, and
 * draws the outcome. A key is tried as a scroll command first, then as a command of its window,
 * and is handed back as unused if it is neither. Both windows show the list's one cursor, so
 * moving to, adding or deleting a definition redraws both, while work on the lines ends in
 * FinishColumnKey, which redraws COLUMNS only. What the user types at a prompt is evaluated as an
 * expression before it is stored.
 */
#include "apps/dbmanager/export_import.h"

#include <utility>

#include "apps/dbmanager/index_desk.h"
#include "catalogue/tables/columns.h"
#include "framework/files/file_names.h"
#include "framework/text/fields.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

// A type's value counts from 0, the fields of the name list from 1.
std::string TypeName(int value) { return GetField(kDatabaseColumnNames, value + 1); }

std::string ColumnLineText(const ExportImportLine& line) {
  switch (line.kind) {
    case LineKind::kType: return " TYPE=" + TypeName(line.value);
    case LineKind::kX: return " X   =" + IntToText(line.value);
    case LineKind::kLength: return " LEN =" + IntToText(line.value);
    // Heads do not get this far, as ColumnRow gives only the lines up to the next head.
    default: return "COLUMN No. " + IntToText(line.value) + ":";
  }
}

void DrawDefinitionRow(Desk& desk, int row, const DefinitionList::Row& shown) {
  desk.ResetWindowColours();
  // An empty row is still written, to wipe what stood there before.
  if (shown.line == nullptr) return desk.WindowWriteRow(row, "");

  const std::string_view label = shown.line->kind == LineKind::kExport ? "E:" : "I:";
  const int width = desk.GetWindowExtent().width - LengthOf(label);
  desk.SetWindowColours({.ink = Colour::kRed, .bright = shown.has_cursor});
  desk.WindowWriteAt({1, row}, label);
  desk.SetWindowColours({.ink = Colour::kBlack});
  desk.WindowWriteHere(LeftInField(ShortenPath(shown.line->file_name, width), width));
}

void DrawColumnRow(Desk& desk, int row, const DefinitionList::Row& shown) {
  desk.ResetWindowColours();
  if (shown.line == nullptr) return desk.WindowWriteRow(row, "");

  if (shown.line->kind == LineKind::kColumn) desk.SetWindowColours({.ink = Colour::kRed});
  if (shown.has_cursor) desk.SetWindowColours({.ink = Colour::kWhite, .paper = Colour::kBlack});
  desk.WindowWriteRow(row, ColumnLineText(*shown.line));
}

}  // namespace

// The desk's windows must exist by now, as the list takes its page sizes from their heights.
// Members are set up in the order of their declaration, so desk_ has to stay ahead of preview_ and
// list_, and preview_text_ ahead of preview_.
ExportImportState::ExportImportState(const Dos& dos, const LineInputField& input)
    : dos_(dos),
      desk_(input.desk),
      input_(input),
      preview_text_(kMaxTextSize),
      preview_{.desk = desk_, .window = IndexDesk::kPreview, .buffer = preview_text_},
      list_(desk_.GetWindowExtent(IndexDesk::kExportImport).height,
            desk_.GetWindowExtent(IndexDesk::kColumnLines).height) {}

// EXPORT/IMPORT

void ExportImportState::DrawDefinitionList() {
  // Comes first, because GetWindowExtent without an argument refers to the current window.
  desk_.SetCurrentWindow(IndexDesk::kExportImport);
  for (int row = 1; row <= desk_.GetWindowExtent().height; ++row) {
    DrawDefinitionRow(desk_, row, list_.DefinitionRow(row));
  }
}

KeyUse ExportImportState::ExportImportKeys(Key key) {
  if (const std::optional<ScrollCommand> command = VerticalCommandOf(key)) {
    MoveToDefinition(*command);
    return KeyUse::kUsed;
  }
  switch (UpCaseAscii(key)) {
    case CharKey('E'): NewDefinition(LineKind::kExport); break;
    case CharKey('I'): NewDefinition(LineKind::kImport); break;
    case Key::kEnter: EditDefinitionFile(); break;
    case Key::kDelete: DeleteDefinition(); break;
    // Does not change windows itself: the pushed Tab comes back as a key and reaches the desk by
    // way of the global keys.
    case Key::kRight: desk_.terminal().keys.type_ahead.PushKey(Key::kTab); break;
    default: return KeyUse::kUnused;
  }
  return KeyUse::kUsed;
}

void ExportImportState::MoveToDefinition(ScrollCommand command) {
  if (!list_.MoveAmongDefinitions(command)) return RefusalBeep();
  DrawBothLists();
}

void ExportImportState::NewDefinition(LineKind kind) {
  if (std::optional<std::string> name = AskFileName("")) {
    list_.AddDefinition(kind, std::move(*name));
    DrawBothLists();
  }
}

void ExportImportState::EditDefinitionFile() {
  // An empty list is passed over in silence, while a column line that belongs to no definition has
  // no head to edit and gets the beep.
  if (list_.IsEmpty()) return;
  ExportImportLine* const head = list_.GoToHead();
  if (head == nullptr) return RefusalBeep();
  if (std::optional<std::string> name = AskFileName(head->file_name)) {
    head->file_name = std::move(*name);
    DrawDefinitionList();
  }
}

void ExportImportState::DeleteDefinition() {
  list_.RemoveDefinition();
  DrawBothLists();
}

void ExportImportState::DrawBothLists() {
  DrawDefinitionList();
  DrawColumnList();
}

std::optional<std::string> ExportImportState::AskFileName(std::string_view proposed) {
  // The proposed name is quoted because the line is evaluated as an expression. Giving up and a
  // line that yields no text look the same to the callers, which then change nothing.
  const std::optional<std::string> line = PromptForLine(input_, QuotedForEditing(proposed));
  if (!line) return std::nullopt;
  const std::optional<std::string> name = evaluator_.EvaluateToText(*line);
  if (!name) return std::nullopt;
  return FullFileName(dos_, *name);
}

// COLUMNS

void ExportImportState::DrawColumnList() {
  desk_.SetCurrentWindow(IndexDesk::kColumnLines);
  for (int row = 1; row <= desk_.GetWindowExtent().height; ++row) {
    DrawColumnRow(desk_, row, list_.ColumnRow(row));
  }
}

KeyUse ExportImportState::ColumnsKeys(Key key) {
  if (const std::optional<ScrollCommand> command = VerticalCommandOf(key)) {
    FinishColumnKey(list_.MoveAmongLines(*command));
    return KeyUse::kUsed;
  }
  switch (UpCaseAscii(key)) {
    case CharKey('N'): FinishColumnKey(list_.NewColumnLine(LineKind::kColumn)); break;
    case Ctrl('T'): FinishColumnKey(list_.NewColumnLine(LineKind::kType)); break;
    case Ctrl('X'): FinishColumnKey(list_.NewColumnLine(LineKind::kX)); break;
    case Ctrl('L'): FinishColumnKey(list_.NewColumnLine(LineKind::kLength)); break;
    case CharKey('+'): FinishColumnKey(list_.ChangeColumnValue(+1)); break;
    case CharKey('-'): FinishColumnKey(list_.ChangeColumnValue(-1)); break;
    case Key::kEnter: FinishColumnKey(EditColumnLine()); break;
    case Key::kDelete: FinishColumnKey(list_.DeleteColumnLine()); break;
    case Key::kLeft: desk_.terminal().keys.type_ahead.PushKey(Key::kShiftTab); break;
    default: return KeyUse::kUnused;
  }
  return KeyUse::kUsed;
}

void ExportImportState::FinishColumnKey(bool carried_out) {
  DrawColumnList();  // Even a refused key may have taken the cursor from the head to a line.
  if (!carried_out) RefusalBeep();
}

bool ExportImportState::EditColumnLine() {
  // Points into the list, so the assignment below changes the line itself. No line may be inserted
  // or deleted while the prompt is open.
  ExportImportLine* const attribute = list_.CursorAttribute();
  if (attribute == nullptr) return false;

  // A type is offered as a quoted name, since EvaluateAttribute expects text for it and a number
  // for the others.
  const std::string offered = attribute->kind == LineKind::kType
                                  ? QuotedForEditing(TypeName(attribute->value))
                                  : IntToText(attribute->value) + CursorMark;
  const std::optional<std::string> line = PromptForLine(input_, offered);
  if (!line) return true;  // Giving up is no refusal.
  const std::optional<int> value = EvaluateAttribute(attribute->kind, *line);
  // A value that cannot be used leaves the old one in place and ends in a beep.
  if (value) attribute->value = *value;
  return value.has_value();
}

std::optional<int> ExportImportState::EvaluateAttribute(LineKind kind, std::string_view text) {
  if (kind != LineKind::kType) {
    const AttributeRange range = RangeOfAttribute(kind);
    return evaluator_.EvaluateNumberInRange(text, {.min = range.min, .max = range.max});
  }
  std::string name = evaluator_.EvaluateToText(text).value_or("");
  // The reverse of TypeName: the third name gives 3, is stored as 2 and is shown from field 3
  // again. 0 means that no name matched.
  const int number = TakeKeywordOfList(name, kDatabaseColumnNames, LetterCase::kIgnored);
  if (number == 0) return std::nullopt;
  return number - 1;
}

}  // namespace mor
