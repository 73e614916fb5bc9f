/*
 * Runs a program's main function against a temporary disk and scripted devices, and makes the
 * steps that look at its screen on the way. Configure and WriteDialog prepare files before Run,
 * and ReadDialog looks at them afterwards. Each makes its own Dos on the same disk, so only files
 * carry over.
 */
#include "support/program_fixture.h"

#include <utility>

namespace mor {

using testing::HasSubstr;
using testing::Not;

int ProgramTest::Run(const Script& script, const std::vector<std::string>& arguments) {
  Dos dos(disk.Process(arguments));
  dos.SetFaultHook(fault_hook);
  devices.Play(script);
  const int exit_code = main_(dos, devices.Get());
  // The two checks catch opposite mistakes: keys left over, and a program still waiting when there
  // are none.
  EXPECT_TRUE(devices.ScriptFinished()) << "The program ended early\n" << devices.console_text;
  EXPECT_FALSE(devices.ran_out_of_keys) << "The program wants more keys\n" << ScreenPage(Screen());
  return exit_code;
}

// A failed ASSERT leaves only this function, so the test itself goes on.
void ProgramTest::Configure(const std::function<void(ConfigValues&)>& change) {
  Dos dos(disk.Process());
  ConfigValues config;
  change(config);
  ASSERT_TRUE(SaveConfig(dos, config));
}

MasterDialog ProgramTest::ReadDialog() {
  Dos dos(disk.Process());
  MasterDialog dialog;
  EXPECT_TRUE(disk.Exists("MORSHELL.DLG") && LoadDialogFile(dos, "D:\\", dialog));
  return dialog;
}

void ProgramTest::WriteDialog(const MasterDialog& dialog) {
  Dos dos(disk.Process());
  ASSERT_TRUE(SaveDialogFile(dos, "D:\\", dialog));
}

Step ProgramTest::Sees(const std::string& text, const CellRect& area) {
  // The step runs later, during Run, so it keeps copies of the text and the area.
  return [=, this] { EXPECT_THAT(ScreenPage(Screen(), area), HasSubstr(text)); };
}

Step ProgramTest::SeesNo(const std::string& text, const CellRect& area) {
  return [=, this] { EXPECT_THAT(ScreenPage(Screen(), area), Not(HasSubstr(text))); };
}

Step ProgramTest::IsActive(const std::string& window) {
  // The colon makes the whole window name match, not just the start of a longer one.
  return [=, this] { EXPECT_THAT(Message(), testing::StartsWith(window + ':')); };
}

std::vector<Tone> ProgramTest::TakeSignals() {
  // Drops every tone of this pitch and length. The exchange then empties the list, so the next
  // call starts afresh.
  std::erase(devices.tones, Tone{2000, 10});
  return std::exchange(devices.tones, {});
}

}  // namespace mor
