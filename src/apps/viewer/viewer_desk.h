/*
 * Numbers the viewer's windows and adapts the general desk to them, with key help and a window
 * cycle that depend on the file's kind.
 */
#pragma once

#include <string>

#include "framework/desk/desk.h"

namespace mor {

class ViewerDesk final : public Desk {
 public:
  enum : int { kFiles = 1, kInfos, kDatabase, kLinkings, kBlocks, kScreen, kInput };
  // Numbering starts at 1, so the last number, 7, is also the count. A window added after kInput
  // must take its place here.
  static constexpr int kWindowCount = kInput;

  explicit ViewerDesk(Terminal& terminal);

  void ExtendKeyHelp(int field, int kind, std::string& text) const override;
  void ChooseWindowCycle(int kind) override;
  bool CreateWindows() override;

  void ShowTitle();
};

}  // namespace mor
