#pragma once

#include <string>

#include "framework/desk/desk.h"

namespace mor {

// One window, which fills the screen.
class ThumbDesk final : public Desk {
 public:
  static constexpr int kFiles = 1;

  explicit ThumbDesk(Terminal& terminal);

  void ExtendKeyHelp(int field, int kind, std::string& text) const override;
  void ChooseWindowCycle(int kind) override;
  bool CreateWindows() override;

  void DrawWithTitle();
};

}  // namespace mor
