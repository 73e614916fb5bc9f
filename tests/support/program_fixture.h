#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/profile/config.h"
#include "framework/profile/master_dialog.h"
#include "support/screen_reader.h"
#include "support/scripted_devices.h"
#include "support/test_disk.h"

namespace mor {

// Runs a whole graphical program in this process, started in the root of a temporary drive D:.
class ProgramTest : public testing::Test {
 protected:
  using Main = std::function<int(Dos&, const Devices&)>;

  explicit ProgramTest(Main main) : main_(std::move(main)) {}

  // Gives the exit code. The script must take the program to its end, and no further.
  int Run(const Script& script, const std::vector<std::string>& arguments = {});

  // Writes a MORVIEW.CFG that differs from the default one by what `change` does.
  void Configure(const std::function<void(ConfigValues&)>& change);
  MasterDialog ReadDialog();
  void WriteDialog(const MasterDialog& dialog);

  // What the user sees while the program waits; for the looks of a script.
  const Graphics& Screen() const { return devices.Shown(); }
  std::string Message() const { return MessageText(Screen()); }
  // Steps that expect a text somewhere in a part of the screen, or nowhere in it.
  Step Sees(const std::string& text, const CellRect& area = {1, 1, kColumns, kRows});
  Step SeesNo(const std::string& text, const CellRect& area = {1, 1, kColumns, kRows});
  // A step that expects the key help of this window.
  Step IsActive(const std::string& window);

  // The tones since the last call, without the clicks of the key help.
  std::vector<Tone> TakeSignals();

  TestDisk disk;
  ScriptedDevices devices;
  FaultHook fault_hook;

 private:
  Main main_;
};

}  // namespace mor
