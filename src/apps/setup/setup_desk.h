#pragma once

#include <string>

#include "framework/desk/desk.h"

namespace mor {

class SetupDesk : public Desk {
 public:
  enum : int { kSettings = 1, kInput, kHelp };

  // MORSETUP loads no file, so its key help and its window cycle are of one kind only.
  static constexpr int kKind = 0;

  explicit SetupDesk(Terminal& terminal);

  bool CreateWindows() override;
  void ChooseWindowCycle(int kind) override;
  void ExtendKeyHelp(int field, int kind, std::string& text) const override;
};

}  // namespace mor
