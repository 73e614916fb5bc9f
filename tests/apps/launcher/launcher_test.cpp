/*
 * Runs the real morshell with shell scripts in place of the programs that it starts. Each script
 * adds its name, directory and arguments to a log, then carries out the line of the plan whose
 * number is that of its log line, so a plan lists the program starts in order. Ask prepares a
 * request file and gives the command that a plan uses to hand it to morshell. Start writes the
 * plan, clears the log, and returns the printed text and exit code. Dialog files stay on the disk,
 * so a second Start in a test continues from the first.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/files/command_line.h"
#include "framework/files/file_names.h"
#include "framework/profile/master_dialog.h"
#include "platform/dos/child_process.h"
#include "support/test_disk.h"

namespace mor {
namespace {

using Texts = std::vector<std::string>;

// Notes its name, its directory and its arguments, then does what the next line of the plan says.
constexpr std::string_view kStandIn = R"sh(D=$MOR_DRIVE_D
{ printf '%s in %s' "${0##*/}" "${PWD#"$D/"}"; for a; do printf ' [%s]' "${a#"$D/"}"; done; echo; } >>"$D/log"
step=$(sed -n "$(wc -l <"$D/log")p" "$D/plan")
eval "${step:-exit 99}")sh";

// A copy of the real morshell among stand-ins, started in D:\START.
class Morshell : public testing::Test, public TestDisk {
 protected:
  Morshell() { Install(); }

  // Also called in the middle of a test to bring back scripts that a case has deleted or made
  // unable to run.
  void Install() {
    MakeDirectory("start");
    for (const char* name : {"morview", "morindex", "morthumb", "morsetup", "fuse-sdl"}) {
      WriteScript(std::string("bin/") + name, kStandIn);
    }
    // Without skip_existing a second call would throw, as the copy is already there.
    std::filesystem::copy(MOR_MORSHELL, Path("bin"), std::filesystem::copy_options::skip_existing);
  }

  // The step of a plan that leaves a request in a directory.
  std::string Ask(MasterDialog request, const std::string& directory = "start") {
    // Each request has a folder of its own, so one plan can hold several. The file is written now;
    // the returned command copies it only when its step is reached.
    const std::string folder = "ask" + std::to_string(++requests_);
    MakeDirectory(folder);
    request.title = false;
    EXPECT_TRUE(SaveDialogFile(dos_, folder, request));
    return "cp \"$D/" + folder + "/MORSHELL.DLG\" \"$D/" + directory + "\"";
  }
  // Leaves the program to return to at its default, so morview follows the call.
  std::string AskCall(const std::string& call, const std::string& directory) {
    return Ask({.call = call, .calldir = directory, .calltype = kVandrupCall});
  }
  std::string Quit() { return Ask({.return_to = ProgramIndex::kDos}); }

  // Gives what morshell printed, followed by its exit code.
  std::string Start(const Texts& plan, Texts arguments = {}, const std::string& in = "start") {
    // A step must fit on one line, because the scripts pick theirs by line number.
    std::string lines;
    for (const std::string& step : plan) lines += step + '\n';
    WriteText("plan", lines);
    WriteText("log", "");
    // After -c, sh takes the next argument as $0 and the rest as "$@", so morshell gets its
    // arguments unchanged, blanks included. Both output streams go to one file.
    arguments.insert(arguments.begin(),
                     {"-c", R"("$0" "$@" >"$MOR_DRIVE_D/output" 2>&1)", Path("bin/morshell")});
    const ExecResult result =
        RunChildProcess({.program = "/bin/sh",
                         .arguments = arguments,
                         .environment = {{"MOR_DRIVE_D", Path()},
                                         {"PATH", Path(kDeep).string() + ":/usr/bin:/bin"}},
                         .working_directory = Path(in)});
    // The exit code follows the text directly: "\nNo errors!\n0" is a message line and then code
    // 0.
    return ReadText("output") + std::to_string(result.exit_code);
  }

  MasterDialog Dialog(const std::string& directory = "start") {
    MasterDialog dialog;
    EXPECT_TRUE(LoadDialogFile(dos_, directory, dialog));
    return dialog;
  }

  // Nine names of eight characters and eight slashes make 80 characters, too deep to start in. The
  // directory also leads PATH, so what a test puts there is found first.
  static constexpr std::string_view kDeep =
      "11111111/22222222/33333333/44444444/55555555/66666666/77777777/88888888/99999999";
  Dos dos_{Process()};
  int requests_ = 0;
};

TEST_F(Morshell, RunsAWholeChainAndResumesWithTheLastProgram) {
  WriteScript("bin/about.exe", kStandIn);
  WriteText("My Games/Manic Miner (1983).tap", "");
  // One step for each line of the log below. Neither the title's exit code 1 nor the killed
  // emulator breaks the chain. The short name MANI~K3F.TAP reaches the emulator as the full long
  // name, and the last step edits the request lying in the directory instead of copying a new one.
  const Texts plan{
      "exit 1",
      AskCall("D:\\BIN\\FUSE-SDL -m  48 MANI~K3F.TAP", "D:\\MYGA~8N5"),
      "kill -KILL $$",
      Ask({.return_to = ProgramIndex::kMorsetup}),
      Ask({.call = "..\\BIN\\FUSE-SDL", .calltype = 1, .return_to = ProgramIndex::kMorindex}),
      "true",
      Ask({.return_to = ProgramIndex::kMorthumb}),
      "sed -i '/Return-to/s/MORTHUMB/DOS/' MORSHELL.DLG"};
  EXPECT_EQ(Start(plan, {"/d=" + Path("My Games").string(), "/f=Manic Miner (1983).tap"}),
            "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"),
            "about.exe in start\n"
            "morview in start [/D=D:\\MYGA~8N5] [/F=MANI~K3F.TAP]\n"
            "fuse-sdl in My Games [-m] [48] [My Games/Manic Miner (1983).tap]\n"
            "morview in start\n"
            "morsetup in start\n"
            "fuse-sdl in start\n"
            "morindex in start\n"
            "morthumb in start\n");
  EXPECT_EQ(Dialog(),
            (MasterDialog{
                .return_to = ProgramIndex::kDos, .last = ProgramIndex::kMorthumb, .title = false}));

  // The last program was noted in the dialog file, so this start goes straight to morthumb,
  // without the title.
  EXPECT_EQ(Start({Quit()}), "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"), "morthumb in start\n");
}

TEST_F(Morshell, AColonSkipsTheTitleAndACallLeftOverIsDropped) {
  WriteScript("start/ABOUT.EXE", kStandIn);
  // This call is left over from before the start. It must be forgotten, so fuse-sdl does not
  // appear in the log.
  SaveDialogFile(dos_, "start", {.call = "D:\\BIN\\FUSE-SDL", .calltype = kBrekkaCall});
  EXPECT_EQ(Start({Quit()}, {":/D=d:\\games"}), "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"), "morview in start [/D=D:\\GAMES]\n");
}

TEST_F(Morshell, AHostileFileNameReachesTheEmulatorAsOneArgument) {
  const std::string name = "-x %S; $(id) 'é'.sna";
  WriteText("games/" + name, "");
  // Found first along PATH, so that a shell reading the name would leave its mark in the log.
  WriteScript(std::string(kDeep) + "/id", kStandIn);
  const std::string full_name = FullFileName(dos_, "games/" + name);
  // %P and %F both end up as the long name with its directory, although the second is given in its
  // short form. The %S inside the name is not a placeholder: if it were replaced, "injected" would
  // appear in the log.
  const std::string call = BuildEmulatorCommandline(
      Path("bin/fuse-sdl").string() + " %P %F",
      {.full_name = full_name, .file_name = "-X%S~VO9.SNA", .special_data = "injected"});

  EXPECT_EQ(Start({AskCall(call, "D:\\GAMES"), "true", Quit()}), "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"), "morview in start\nfuse-sdl in games [games/" + name + "] [games/" +
                                 name + "]\nmorview in start\n");
}

TEST_F(Morshell, WhatACallCannotHoldIsLeftOutOfItAndDoesNotCorruptTheDialogFile) {
  // Written as codes, these run on over many lines of the file.
  const std::string special = "-m|K\x84se|" + std::string(200, '\xFF') + "\r\n\x1A;<x>";
  // %U2 stands for the second part between the bars and %S for the whole without them. \x84, the
  // \xFF run and the control characters drop out, which leaves Kse and -mKse;<x>. The closing word
  // shows that the rest of the line survives.
  const std::string call =
      BuildEmulatorCommandline("D:\\BIN\\FUSE-SDL %U2 %S last", {.special_data = special});

  EXPECT_EQ(Start({AskCall(call, ""), "true", Quit()}), "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"),
            "morview in start\nfuse-sdl in start [Kse] [-mKse;<x>] [last]\nmorview in start\n");
}

TEST_F(Morshell, EachFailureEndsTheChainWithItsMessage) {
  // A valid request, so that the cases built on it fail for the reason added behind it. It lies
  // outside the start directory and outlasts the clearing between cases.
  const std::string next = Ask({.return_to = ProgramIndex::kMorindex});
  const struct {
    Texts plan;
    std::string message;
  } cases[] = {
      {{"echo '<Return-to> = XYZ' >>MORSHELL.DLG"}, "Corrupted MORSHELL.DLG file!"},
      {{"rm MORSHELL.DLG; mkdir MORSHELL.DLG"}, "Cannot write MORSHELL.DLG!"},
      {{next + "; rm ../bin/morindex"}, "No main prog!"},
      {{next + "; exit 1"}, "Main program aborted!"},
      {{Quit() + "; exit 1"}, "Main program aborted!"},
      {{"kill -INT $PPID $$"}, "Main program aborted!"},
      {{next + "; chmod -x ../bin/morindex"}, "DOS-Error 5!"},
      {{AskCall("fuse-sdl is not looked for along PATH", "")}, "DOS-Error 2!"},
      {{AskCall("D:\\NOWHERE\\FUSE-SDL", "")}, "DOS-Error 3!"},
      {{AskCall("D:\\BIN\\FUSE-SDL", "D:\\NOWHERE")}, "Illegal emulator path!"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.plan.front());
    // Removes what the previous case left, such as a directory named MORSHELL.DLG, which would
    // spoil the next one.
    std::filesystem::remove_all(Path("start"));
    Install();
    EXPECT_EQ(Start(test.plan), "\n" + test.message + "\n1");
    // The one entry shows that nothing was started after the failure.
    EXPECT_EQ(ReadText("log"), "morview in start\n");
  }
}

TEST_F(Morshell, NeitherACorruptedDialogFileNorAFailedCallBlocksTheNextStart) {
  WriteText("start/MORSHELL.DLG", "[Database]\n<Line-No> = 7\nrubbish\n");
  // The plan can be empty because morshell stops before it starts a program. The line number that
  // could be read is kept, and the file is valid again afterwards.
  EXPECT_EQ(Start({}), "\nCorrupted MORSHELL.DLG file!\n1");
  EXPECT_EQ(Dialog().line_no, 7);
  EXPECT_EQ(Start({AskCall("NONE.EXE with parameters", "")}), "\nDOS-Error 2!\n1");
  EXPECT_EQ(Start({Quit()}), "\nNo errors!\n0");
}

TEST_F(Morshell, NoticesThatItsStartDirectoryHasGone) {
  // With the dialog file kept in bin, the start directory stays empty, so the emulator's step can
  // remove it with rmdir.
  WriteText("bin/MORVIEW.CFG", "[Miscellaneous]\n<Dialogfile-Directory> = \"%MOR_DRIVE_D%/bin\"\n");
  const std::string call = Ask({.call = "FUSE-SDL", .calldir = "D:\\BIN", .calltype = 1}, "bin");
  EXPECT_EQ(Start({call, "rmdir ../start"}), "\nIllegal main program path!\n1");
}

TEST_F(Morshell, FollowsTheDialogDirectoryWhenMorsetupMovesIt) {
  const std::string setting = "[Database]\n[Miscellaneous]\n<Dialogfile-Directory> = ";
  WriteText(std::string(kDeep) + "/morview.cfg", setting + "\"D:\\OLD\"\n");
  WriteText("edited", setting + "\"D:\\NEW\"\n");
  MakeDirectory("old");
  MakeDirectory("new");

  // The configuration is found along PATH at first; morsetup's step then puts an edited one into
  // the start directory. Its request already lies in the new directory, so morindex starts only if
  // morshell reads the setting again.
  EXPECT_EQ(
      Start({Ask({.return_to = ProgramIndex::kMorsetup}, "old"),
             "cp ../edited MORVIEW.CFG; " + Ask({.return_to = ProgramIndex::kMorindex}, "new"),
             Ask({.line_no = 5, .return_to = ProgramIndex::kDos}, "new")}),
      "\nNo errors!\n0");
  EXPECT_EQ(ReadText("log"), "morview in start\nmorsetup in start\nmorindex in start\n");
  EXPECT_EQ(Dialog("new").line_no, 5);
  EXPECT_FALSE(Exists("start/MORSHELL.DLG"));
}

TEST_F(Morshell, RefusesToStartTooDeep) {
  MakeDirectory(kDeep);
  // Stops before any program runs, with a message that names a drive variable.
  EXPECT_THAT(Start({}, {}, std::string(kDeep)), testing::MatchesRegex(".*MOR_DRIVE_.*\n1"));
  EXPECT_EQ(ReadText("log"), "");
}

}  // namespace
}  // namespace mor
