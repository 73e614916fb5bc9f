#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/dbmanager/definition_list.h"
#include "calculator/basic_evaluator.h"
#include "framework/desk/line_input.h"
#include "platform/dos/dos.h"
#include "spectrum/views/text_view.h"

namespace mor {

// The EXPORT/IMPORT, COLUMNS and PREVIEW windows of an IndexDesk. The definitions are only edited:
// they last until the program ends, nothing is exported or imported, and the preview stays empty.
class ExportImportState {
 public:
  ExportImportState(const Dos& dos, const LineInputField& input);
  ExportImportState(const ExportImportState&) = delete;
  ExportImportState& operator=(const ExportImportState&) = delete;

  void DrawBothLists();

  KeyUse ExportImportKeys(Key key);
  KeyUse ColumnsKeys(Key key);

 private:
  void DrawDefinitionList();
  void MoveToDefinition(ScrollCommand command);
  void NewDefinition(LineKind kind);
  void EditDefinitionFile();
  void DeleteDefinition();
  std::optional<std::string> AskFileName(std::string_view proposed);

  void DrawColumnList();
  // Shows the outcome of an operation on the lines.
  void FinishColumnKey(bool carried_out);
  bool EditColumnLine();
  std::optional<int> EvaluateAttribute(LineKind kind, std::string_view text);

  void RefusalBeep() const { desk_.terminal().Beep(kRefusalTone); }

  const Dos& dos_;
  Desk& desk_;
  LineInputField input_;
  BasicEvaluator evaluator_;
  Bytes preview_text_;
  TextView preview_;
  DefinitionList list_;
};

}  // namespace mor
