/*
 * Plays keys into the configuration program and checks its windows, its sounds and the files it
 * leaves: the configuration, the request for the next program and the log of its last position.
 * Checks stand between the keys of a script and see the screen as it is at that point. Files stay
 * on the disk from one run to the next within a test, so a later run starts from what an earlier
 * one has left.
 */
#include "apps/setup/setup_application.h"
#include "support/program_fixture.h"

namespace mor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Column, row, width and height, with columns and rows counted from 1.
constexpr CellRect kSettings{2, 3, 78, 26};
constexpr CellRect kInput{2, 31, 78, 10};
constexpr CellRect kHelp{2, 43, 78, 16};

// Lines of the SETTINGS list.
constexpr int kBrekkaCommandline = 2;
constexpr int kSecondUserExtension = 44;
constexpr int kDialogDirectory = 86;
constexpr int kGoBack = 87;
constexpr int kReactionTime = 93;
constexpr int kProgsRecordsize = 104;
constexpr int kLastLine = 136;

class Morsetup : public ProgramTest {
 protected:
  Morsetup() : ProgramTest(SetupMain) {}

  static Step GoTo(int line) {
    std::vector<Key> keys(line, Key::kDown);
    keys.front() = Key::kHome;
    return Burst{keys};
  }

  // The bar is the only thing that changes the paper of the list.
  Step HasBarOn(int row, const std::string& text) {
    return [=, this] {
      std::vector<int> bars;
      for (int n = 1; n <= kSettings.height; ++n) {
        const PcColour paper = ScreenColours(Screen(), kSettings.At({kSettings.width, n})).paper;
        if (paper != PcColour::kLightGrey) bars.push_back(n);
      }
      // Every row was looked at, so a second bar left behind by scrolling fails here as well.
      EXPECT_THAT(bars, ElementsAre(row));
      EXPECT_EQ(ScreenLines(Screen(), kSettings).at(row - 1), text);
    };
  }

  Step HasKeyHelp(const std::string& text) { return Sees(text, {1, kRows, 74, 1}); }

  ConfigValues SavedConfig() {
    // A Dos of its own reads the file back from the disk, so the values are those that were really
    // saved.
    Dos dos(disk.Process());
    ConfigValues config;
    EXPECT_TRUE(LoadConfig(dos, config, /*prepare=*/false));
    return config;
  }

  // This tone goes with a stored value. Refused and cancelled edits add none, so the number tells
  // how many edits got through.
  int StoredTones() const {
    return static_cast<int>(std::ranges::count_if(
        devices.tones, [](Tone tone) { return tone.hertz == 1000 && tone.milliseconds == 100; }));
  }
};

TEST_F(Morsetup, MovesThroughTheListWithItsHelp) {
  Run({Sees("MORSETUP V.1.0 (F) - Configuration Manager"),
       Key::kUp,
       HasBarOn(1, "[Emulator-Brekka]"),
       Sees("extension .Z80", kHelp),
       Key::kDown,
       HasBarOn(2, "  <Commandline>     = \"\""),
       Sees("\xFE %D  - the directory", kHelp),
       Key::kPageDown,
       HasBarOn(26, ""),
       Key::kPageUp,
       HasBarOn(1, "  <Commandline>     = \"\""),
       GoTo(4),
       HasBarOn(4, ""),
       [&] { EXPECT_EQ(ScreenPage(Screen(), kHelp), std::string(16, '\n')); },
       Key::kEnd,
       Key::kDown,
       HasBarOn(26, "  <Directory> = \"\""),
       GoTo(kReactionTime),
       Sees("screen saver'.\n\nValues:  0 (=off), 1..59\n\nDefault: 0\n", kHelp),
       [&] {
         EXPECT_EQ(ScreenColours(Screen(), kHelp.At({1, 1})).ink, PcColour::kLightCyan);
         EXPECT_EQ(ScreenColours(Screen(), kHelp.At({1, 5})).ink, PcColour::kYellow);
       },
       Key::kAltF2});
}

// Row 58 is the last of the help window, 43 + 16 - 1, and row 43 its first. While the help has the
// keys, End and Down must leave the bar of the list on row 2.
TEST_F(Morsetup, ScrollsALongHelpTextAndStartsTheNextOneAtItsTop) {
  Run({Key::kDown, SeesNo("fuse-sdl %S %P", kHelp), Key::kTab, HasKeyHelp("HELP:"), Key::kEnd,
       Key::kDown, Sees("fuse-sdl %S %P", {2, 58, 78, 1}),
       HasBarOn(2, "  <Commandline>     = \"\""), Key::kPageUp, Sees("Defines the program", kHelp),
       Key::kPageDown, Alt('S'), Key::kDown, Sees("Defines the directory", {2, 43, 78, 1}),
       Key::kAltF2});
}

// The first Esc only closes the input; the second asks whether to leave, and n leads back to the
// list.
TEST_F(Morsetup, ShowsTheKeysOfEachWindow) {
  Run({HasKeyHelp("SETTINGS:"), HasKeyHelp("-edit"), Hold{kAltDown},
       HasKeyHelp("F2-Vista  F3-Ledger  F4-Tiles  HELP"), Hold{kCtrlDown},
       HasKeyHelp("*** no key! ***"), Hold{0}, Key::kDown, Key::kEnter, HasKeyHelp("INPUT:"),
       HasKeyHelp("-accept"), Key::kEsc, Key::kEsc, HasKeyHelp("return to DOS (y/n) ?"), 'n',
       HasKeyHelp("SETTINGS:"), Key::kAltF2});
}

TEST_F(Morsetup, WritesAnEditedValueOfEachType) {
  Configure([](ConfigValues& config) { config.database.mainfile_path = "%HOME%/zx.tbl"; });
  // Typing on a line replaces its value, while Enter opens the present one: there Backspace leaves
  // the 6 of the record size and the 0 makes it 60.
  EXPECT_EQ(Run({GoTo(kBrekkaCommandline),
                 "/usr/bin/fuse-sdl --Full-Screen %P",
                 Key::kEnter,
                 HasBarOn(2, "  <Commandline>     = \"/usr/bin/fuse-sdl --Full-Screen %P\""),
                 GoTo(kSecondUserExtension),
                 ".tzx",
                 Key::kEnter,
                 GoTo(kGoBack),
                 "no",
                 Key::kEnter,
                 GoTo(kReactionTime),
                 "5",
                 Key::kEnter,
                 GoTo(kProgsRecordsize),
                 Key::kEnter,
                 Key::kBackspace,
                 "0",
                 Key::kEnter,
                 Key::kEsc,
                 'y'}),
            0);

  const ConfigValues config = SavedConfig();
  EXPECT_EQ(config.emulators[Emulator::kBrekka].commandline, "/usr/bin/fuse-sdl --Full-Screen %P");
  EXPECT_THAT(config.user_calls.extensions, ElementsAre("", ".tzx", "", "", ""));
  EXPECT_FALSE(config.miscellaneous.go_back);
  EXPECT_EQ(config.screen_saver.reaction_time, 5);
  EXPECT_EQ(config.link_tables[LinkKind::kProgs].recordsize, 60);
  // Saving the other values must not expand the variable in a path that nobody edited.
  EXPECT_EQ(config.database.mainfile_path, "%HOME%/zx.tbl");
  EXPECT_EQ(config.miscellaneous.dialogfile_directory, "");
  EXPECT_EQ(StoredTones(), 5);
}

// Two idle minutes change nothing, so the comment written by hand survives. In the second run the
// x on a section head opens no input, 60 is above the highest value of 59, and Esc drops the 7.
// The file is still rewritten in the program's own layout, with the old value of 1.
TEST_F(Morsetup, RewritesTheFileOnlyAfterAnEditWasStarted) {
  const std::string by_hand = "[Screen-Saver]\n<Reaction-time> = 1 ; mine\n";
  disk.WriteText("MORVIEW.CFG", by_hand);
  Run({2min, Sees("[Emulator-Brekka]"), Key::kAltF2});
  EXPECT_EQ(disk.ReadText("MORVIEW.CFG"), by_hand);

  Run({'x', HasKeyHelp("SETTINGS:"), GoTo(kReactionTime), "60", Key::kEnter, "7", Key::kEsc,
       Key::kAltF2});
  EXPECT_THAT(disk.ReadText("MORVIEW.CFG"), HasSubstr("<Reaction-time>        =     1\r\n"));
  EXPECT_EQ(StoredTones(), 0);
}

// A quote inside the value is doubled so that it does not end the string, and becomes single again
// when stored. What is typed next lands before the closing quote.
TEST_F(Morsetup, OffersAStringWithItsQuotesDoubled) {
  Configure([](ConfigValues& config) { config.emulators.front().commandline = "run \"a b\""; });
  Run({Key::kDown, Key::kEnter, Sees("\"run \"\"a b\"\"L\"", kInput), " %P", Key::kEnter,
       Key::kAltF2});
  EXPECT_EQ(SavedConfig().emulators.front().commandline, "run \"a b\" %P");
}

TEST_F(Morsetup, NeverCutsAStringThatIsTooLongForTheEditor) {
  const std::string line(253, 'x');
  Configure([&](ConfigValues& config) { config.emulators.front().commandline = line; });
  // Enter opens no input for this value, so the keys stay with the list and the value remains
  // whole.
  Run({Key::kDown, Key::kEnter, HasKeyHelp("SETTINGS:"), Key::kAltF2});
  EXPECT_EQ(SavedConfig().emulators.front().commandline, line);

  // No Down is needed here, because the program comes back to the line where the first run left
  // it.
  Run({"new", Key::kEnter, Key::kAltF2});
  EXPECT_EQ(SavedConfig().emulators.front().commandline, "new");
}

TEST_F(Morsetup, AsksForTheNextProgram) {
  const std::pair<Script, ProgramIndex> cases[] = {
      {{Key::kAltF2}, ProgramIndex::kMorview},
      {{Key::kAltF3}, ProgramIndex::kMorindex},
      {{Key::kTab, Key::kAltF4}, ProgramIndex::kMorthumb},
      {{Key::kEsc, 'y'}, ProgramIndex::kDos},
  };
  WriteDialog({.cursorfile = "GAME.Z80"});
  for (const auto& [keys, program] : cases) {
    EXPECT_EQ(Run(keys), 0);
    // The dialog file was written once, before the loop, so each run has to carry the cursor's
    // file over and change only the program to return to.
    EXPECT_EQ(ReadDialog(), (MasterDialog{.cursorfile = "GAME.Z80", .return_to = program}));
  }
}

TEST_F(Morsetup, WritesItsRequestToTheDialogDirectoryAsEdited) {
  disk.MakeDirectory("state");
  // The directory nowhere does not exist, so the first Alt-F3 cannot leave its request and the
  // program stays. The keys after it correct the same line.
  Run({GoTo(kDialogDirectory), "nowhere", Key::kEnter, Key::kAltF3, "state", Key::kEnter,
       Key::kAltF3});
  EXPECT_THAT(disk.ReadText("state/MORSHELL.DLG"), HasSubstr("<Return-to>   = MORINDEX"));
  EXPECT_EQ(SavedConfig().miscellaneous.dialogfile_directory, "state");
}

TEST_F(Morsetup, ComesBackWhereItWasLeft) {
  Run({Key::kEnd, Key::kUp, Alt('H'), Key::kAltF2});
  EXPECT_EQ(disk.ReadFile("MORSETUP.LOG"), (Bytes{3, kLastLine - 26, 0, 25, 0}));
  Run({HasKeyHelp("HELP:"), HasBarOn(25, "  <Filename>  = \"SCREEN$.SCR\""), Key::kAltF2});
}

TEST_F(Morsetup, IgnoresADamagedStateFile) {
  const Bytes logs[] = {
      {3, 5, 0, 0, 0},       {3, 0, 0, 27, 0}, {3, kLastLine, 0, 1, 0},
      {3, 0xFF, 0xFF, 3, 0}, {2, 0, 0, 2, 0},  {9, 0, 0, 2, 0},
      {3, 0, 0, 2},
  };
  for (const Bytes& log : logs) {
    // Written anew for each case, since the program stores its own log on leaving.
    disk.WriteFile("MORSETUP.LOG", log);
    Run({HasKeyHelp("SETTINGS:"), HasBarOn(1, "[Emulator-Brekka]"), Key::kAltF2});
  }
}

TEST_F(Morsetup, ReportsFilesThatCannotBeWritten) {
  // Renaming still works for MORSHELL, so the request goes out and the program can end. Enter
  // counts as the start of an edit, which makes the configuration due for writing, and both
  // failures must be reported.
  fault_hook = [](FileOperation operation, const std::string& path) {
    return operation == FileOperation::kRename && path.find("MORSHELL") == std::string::npos;
  };
  Run({Key::kEnter, Key::kAltF2});
  EXPECT_THAT(devices.console_text, HasSubstr("Error writing logfile!"));
  EXPECT_THAT(devices.console_text, HasSubstr("Cannot write MORVIEW.CFG!"));
}

}  // namespace
}  // namespace mor
