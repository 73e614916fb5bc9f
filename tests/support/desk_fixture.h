#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/desk/desk.h"
#include "framework/desk/line_input.h"
#include "platform/dos/bytes.h"
#include "support/screen_reader.h"
#include "support/scripted_devices.h"

namespace mor {

// A desk with seven windows laid out like the viewer's, for testing the layers below the programs.
class TestDesk : public Desk {
 public:
  enum : int { kFiles = 1, kInfos, kDatabase, kLinkings, kBlocks, kScreen, kInput };

  explicit TestDesk(Terminal& terminal, StatusLineTemplate key_help = {});

  void ExtendKeyHelp(int field, int kind, std::string& text) const override;
  void ChooseWindowCycle(int kind) override;
  bool CreateWindows() override;

  int chosen_kind = 0;
};

// The desk is drawn, with FILES active. Queue keys with Play before calling what waits for them.
class DeskTest : public testing::Test {
 protected:
  explicit DeskTest(StatusLineTemplate key_help = {});
  ~DeskTest() override;

  void Play(const Script& script) { devices.Play(script); }

  // Text as it stands on the screen, without trailing blanks. Row 0 is the caption.
  std::string Row(int window, int row) const;
  std::vector<std::string> Rows(int window) const;
  std::string Message() const { return MessageText(terminal.graphics); }
  InkAndPaper ColoursAt(int window, Cell inside) const;
  // Whether the SCREEN window holds exactly this picture.
  bool ShowsPicture(const Bytes& screen, Colour border = Colour::kWhite);

  ScriptedDevices devices;
  Terminal terminal{devices.Get()};
  TestDesk desk;
  LineInputField input{desk, TestDesk::kInput};
};

}  // namespace mor
