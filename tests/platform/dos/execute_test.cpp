/*
 * Starts shell scripts through Dos::Execute and checks what they received and how their end is
 * reported. Most scripts write their arguments in brackets to a file at the root of drive D, which
 * Arguments() reads back. The tests cover the translation of DOS names into host paths, the
 * child's directory, the search for the program, and the error or exit code returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"
#include "support/test_disk.h"

namespace mor {
namespace {

// The shell's printf repeats its format for each argument, so the brackets show where one ends and
// the next begins, even if it is empty or has spaces.
constexpr std::string_view kRecordArguments = R"(printf '[%s]' "$@" >"$MOR_DRIVE_D/arguments")";

class Execute : public testing::Test, public TestDisk {
 protected:
  // The arguments that the last child got, with the root of the disk shown as "@".
  std::string Arguments() const {
    std::string text = ReadText("arguments");
    const std::string root = Path();
    while (text.find(root) != std::string::npos) text.replace(text.find(root), root.size(), "@");
    return text;
  }
};

TEST_F(Execute, EveryFileNameArrivesAsOneExactArgument) {
  WriteScript("bin/an emulator", kRecordArguments);
  // Files called "run" and "48" exist so that the plain words "run" and "-m48" could be mistaken
  // for them; both must arrive unchanged.
  for (const char* name : {"-x %S; $(id) 'é'.sna", "game.tap", "run", "48", "roms/48.rom"}) {
    WriteText(std::string("My Games/") + name, "");
  }
  Dos dos(Process());
  // The path is relative, so it must be resolved before the directory changes.
  const std::string program = dos.FullPath("bin/an emulator");
  dos.ChangeDirectory("My Games");

  // Quotes group words and vanish, while "*" and "$HOME" stay literal because no shell expands
  // them. A DOS name is also translated behind a switch, "=" or a comma: "/TGAME.TAP" keeps its
  // "/T" and gets the host path after it. NEW.SNA doesn't exist, but has a drive and is translated
  // too; NONE.TAP has neither and stays.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"(  one "two  words" a"b c"d "" * $HOME;x )", "[one][two  words][ab cd][][*][$HOME;x]"},
      {R"(D:\MYGA~8N5\-X%S~VO9.SNA)", "[@/My Games/-x %S; $(id) 'é'.sna]"},
      {"-X%S~VO9.SNA", "[@/My Games/-x %S; $(id) 'é'.sna]"},
      {R"(/TGAME.TAP /DD:\MYGA~8N5 -d=D:\)", "[/T@/My Games/game.tap][/D@/My Games][-d=@/]"},
      {R"(--tape=GAME.TAP ROMS\48.ROM)", "[--tape=@/My Games/game.tap][@/My Games/roms/48.rom]"},
      {R"(D:\BIN,D:\NEW.SNA,1 "d:\my games")", "[@/bin,@/NEW.SNA,1][@/My Games]"},
      {R"(run -m48 NONE.TAP /data/GAME.TAP Q:\X a\b http://x)",
       R"([run][-m48][NONE.TAP][/data/GAME.TAP][Q:\X][a\b][http://x])"},
  };
  for (const auto& [parameters, arguments] : cases) {
    EXPECT_EQ(dos.Execute(program, parameters).error, DosError::kNone);
    EXPECT_EQ(Arguments(), arguments);
  }
}

TEST_F(Execute, TheChildRunsInTheCurrentDirectoryAsItWasEntered) {
  // The script replaces its own arguments with the directory name it inherited and the files it
  // finds there. "link" rather than "real" shows that the name was passed on as entered.
  WriteScript("where", R"(set -- "$PWD" *; )" + std::string(kRecordArguments));
  WriteText("real/file", "");
  std::filesystem::create_directory_symlink("real", Path("link"));
  Dos dos(Process());
  dos.ChangeDirectory("LINK");
  dos.Execute(Path("where").string(), "");
  EXPECT_EQ(Arguments(), "[@/link][file]");
}

TEST_F(Execute, OurOwnProgramsAreFoundAtAnyDepthAndGetDosParameters) {
  // With "D:\" this path has 72 characters, more than the 67 a DOS directory may have, yet the
  // program in it must be found.
  const std::string deep = "11111111/22222222/33333333/44444444/55555555/66666666/77777777/8/9/10";
  WriteScript(deep + "/morthumb", kRecordArguments);
  // This file and the directory below are decoys in the current directory; neither can be run.
  WriteText("MORTHUMB.EXE", "not for this machine");
  MakeDirectory("morthumb");
  HostProcess process = Process();
  process.program_directory = Path(deep);
  Dos dos(process);

  EXPECT_FALSE(dos.SearchFile("MORVIEW.EXE", dos.SearchPath()));
  for (const std::string& program :
       {dos.SearchFile("MORTHUMB.EXE", dos.SearchPath()).value(), std::string("morthumb.exe")}) {
    // Both values name things that exist, so they would have become host paths for a foreign
    // program.
    EXPECT_EQ(dos.Execute(program, R"(/D=D:\ /F=MORTHUMB.EXE)").error, DosError::kNone);
    EXPECT_EQ(Arguments(), R"([/D=D:\][/F=MORTHUMB.EXE])");
  }
}

TEST_F(Execute, TellsHowAProgramEndedOrWhyItDidNotStart) {
  WriteScript("fails", "exit 3");
  WriteScript("killed", "kill -KILL $$");
  // Like Ctrl+C at a terminal, this interrupts the parent along with the script, so Execute must
  // keep the test process alive.
  WriteScript("ctrl-c", "kill -INT $PPID $$");
  WriteText("plain", "#!/bin/sh\n");
  // An executable text without a "#!" line must be refused, not handed to a shell as some exec
  // functions do.
  WriteText("no-shell", "exit 0\n");
  std::filesystem::permissions(Path("no-shell"), std::filesystem::perms::owner_all);
  // A program killed by a signal gives 0x100 plus the signal's number: 9 for KILL, 2 for INT. "sh"
  // shows that the host's search path isn't used.
  const struct {
    const char* program;
    DosError error;
    int exit_code = 0;
  } cases[] = {
      {"FAILS", DosError::kNone, 3},         {"KILLED", DosError::kNone, 0x109},
      {"CTRL-C", DosError::kNone, 0x102},    {"", DosError::kFileNotFound},
      {"sh", DosError::kFileNotFound},       {"NOWHERE\\FAILS", DosError::kPathNotFound},
      {"Q:FAILS", DosError::kPathNotFound},  {"PLAIN", DosError::kAccessDenied},
      {"NO-SHELL", DosError::kAccessDenied},
  };
  Dos dos(Process());
  for (const auto& test : cases) {
    const ExecResult result = dos.Execute(test.program, "");
    EXPECT_EQ(result.error, test.error) << test.program;
    EXPECT_EQ(result.exit_code, test.exit_code) << test.program;
  }
}

}  // namespace
}  // namespace mor
