#pragma once

#include <string>

#include "framework/desk/desk.h"

namespace mor {

class IndexDesk : public Desk {
 public:
  enum : int { kDatabase = 1, kLinkings, kExportImport, kColumnLines, kInput, kPreview };
  static constexpr int kWindowCount = kPreview;
  // MORINDEX loads no file, so this is the only kind that its key help knows.
  static constexpr int kNoFile = 0;

  explicit IndexDesk(Terminal& terminal);

  void ExtendKeyHelp(int field, int kind, std::string& text) const override;
  void ChooseWindowCycle(int kind) override;
  bool CreateWindows() override;
};

}  // namespace mor
