// How MORVIEW starts and ends.

#include "apps/common/viewer_log.h"
#include "apps/viewer/viewer_fixture.h"
#include "spectrum/formats/load_buffer.h"
#include "support/failing_allocations.h"

namespace mor {
namespace {

using enum Key;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Puts a snapshot with a long name into a directory with a long name, so that the tests can see
// the shortened names that MORVIEW hands over. The path in game is formed before the constructor
// body writes the file.
class ViewerChain : public ViewerTest {
 protected:
  ViewerChain() { disk.WriteFile("My Games/Manic Miner (1983).sna", SnaFile(SampleMachine())); }

  const std::string game = disk.Path("My Games/Manic Miner (1983).sna");
};

TEST_F(ViewerChain, EachWayOutHandsOverWhereTheUserWas) {
  const std::pair<Script, ProgramIndex> cases[] = {
      {{kEsc, 'n', IsActive("FILES"), kEsc, 'y'}, ProgramIndex::kDos},
      {{kAltF3}, ProgramIndex::kMorindex},
      {{kAltF4}, ProgramIndex::kMorthumb},
      {{kAltF10}, ProgramIndex::kMorsetup}};
  for (auto [script, next] : cases) {
    // Loading the file first is what fills loaded_file. The script is a copy, so the table keeps
    // its own.
    script.insert(script.begin(), kEnter);
    EXPECT_EQ(Run(script, {"/F=" + game}), 0);
    const MasterDialog dialog = ReadDialog();
    EXPECT_EQ(dialog.return_to, next);
    EXPECT_EQ(dialog.calltype, kNoCall);
    EXPECT_THAT(dialog.directory, testing::MatchesRegex(R"(D:\\MYGA~...)"));
    EXPECT_THAT(dialog.cursorfile, testing::MatchesRegex(R"(MANI~...\.SNA)"));
    EXPECT_EQ(dialog.loaded_file, dialog.cursorfile);
  }
}

// The number in an emulator's command line shows which entry was picked. It does not keep step
// with calltype: emu0 to emu5 go with 10 to 15, but emu7 goes with 16. The second user extension,
// .MDR, takes calls[1] and 21.
TEST_F(ViewerChain, AsksForTheEmulatorOfEachKindOfFile) {
  for (const auto& [name, bytes] : EverySnapshotFile(SampleMachine())) disk.WriteFile(name, bytes);
  const Tape tape = Tape().Code("title", SampleScreen());
  disk.WriteFile("PLAIN.TAP", tape.Tap());
  disk.WriteFile("LINKED.TAP", tape.Warajevo());
  disk.WriteText("A.MDR", "drive");
  disk.WriteText("A.TXT", "text");
  Configure([](ConfigValues& config) {
    for (std::size_t index = 0; index < kEmulatorCount; ++index) {
      config.emulators.at(index) = {"emu" + std::to_string(index) + " %P", "D:\\EMU"};
    }
    // Replaces the command line alone, so calldir stays D:\EMU. For PLAIN.TAP, %T becomes
    // D:\LOAD48BY.Z80, %D the directory and %F the bare name, while %P in the other entries gives
    // the full path.
    config.emulators[Emulator::kBrekkaTapes].commandline = "tape %T %D %F";
    config.user_calls.extensions = {".VOC", ".MDR"};
    config.user_calls.calls[1] = {"user %F", "D:\\EMU"};
    config.ascii_files = {.extensions{".TXT"}, .call{"pager %F", "D:\\EMU"}};
  });

  const std::tuple<std::string, std::uint16_t, std::string> cases[] = {
      {"V3.Z80", 10, "emu0 D:\\V3.Z80"},
      {"GAME.SP", 11, "emu1 D:\\GAME.SP"},
      {"OLD.SP", 12, "emu2 D:\\OLD.SP"},
      {"GAME.SNA", 13, "emu3 D:\\GAME.SNA"},
      {"GAME.SEM", 14, "emu4 D:\\GAME.SEM"},
      {"GAME.PRG", 15, "emu5 D:\\GAME.PRG"},
      {"LINKED.TAP", 16, "emu7 D:\\LINKED.TAP"},
      {"PLAIN.TAP", 17, "tape D:\\LOAD48BY.Z80 D:\\ PLAIN.TAP"},
      {"A.MDR", 21, "user A.MDR"},
      {"A.TXT", 30, "pager A.TXT"}};
  for (const auto& [name, calltype, call] : cases) {
    EXPECT_EQ(Run({kEnter, kAltF2}, {"/F=" + name}), 0);
    // Comparing the whole struct also holds the fields left out here to their defaults.
    EXPECT_EQ(ReadDialog(), (MasterDialog{.cursorfile = name,
                                          .directory = "D:\\",
                                          .loaded_file = name,
                                          .line_no = 1,
                                          .call = call,
                                          .calldir = "D:\\EMU",
                                          .calltype = calltype}));
  }
}

TEST_F(ViewerChain, NamesTheWholeFileInTheDeepestDirectory) {
  const std::string deepest = "A2345678/B2345678/C2345678/D2345678/E2345678/F2345678/G2345678/H";
  disk.WriteFile(deepest + "/LONGNAME.TAP", Tape().Code("title", SampleScreen()).Tap());
  Configure([](ConfigValues& config) { config.emulators[Emulator::kBrekkaTapes] = {"emu %P"}; });

  Run({kEnter, Sees("BYTES", kBlocks), kAltF2}, {"/D=" + deepest, "/F=LONGNAME.TAP"});
  EXPECT_THAT(ReadDialog().call, testing::EndsWith("\\H\\LONGNAME.TAP"));

  EXPECT_EQ(Run({}, {"/D=" + deepest + "/I"}), 1);
  EXPECT_THAT(devices.console_text, HasSubstr("MOR_DRIVE_"));
}

// Both table paths are 79 characters long and differ in the last one, so cutting off the end would
// make one file of two.
TEST_F(ViewerChain, KeepsTablesApartWhosePathsGrowTooLong) {
  const std::string folder =
      "A2345678/B2345678/C2345678/D2345678/E2345678/F2345678/G2345678/H2345678";
  disk.MakeDirectory(folder);
  Configure([&](ConfigValues& config) {
    config.database.mainfile_path = folder + "/TABLES1";
    config.link_tables[LinkKind::kProgs].path = folder + "/TABLES2";
  });
  Visit({});
  EXPECT_TRUE(disk.Exists(folder + "/TABLES1") && disk.Exists(folder + "/TABLES2"));
}

TEST_F(ViewerChain, TheFirstRunCataloguesInTheStartDirectoryWhereverItBrowses) {
  ASSERT_FALSE(disk.Exists("MORVIEW.CFG"));
  Visit({kEnter, Alt('D'), kF2, Sees("MANI~", kDatabase)}, {"/D=My Games", "/F=" + game});
  EXPECT_THAT(disk.ReadText("MORVIEW.CFG"), HasSubstr("= \"DATABASE.TBL\"\r\n"));
  EXPECT_FALSE(disk.Exists("My Games/DATABASE.TBL"));
  ASSERT_TRUE(disk.Exists("DATABASE.TBL"));
  EXPECT_EQ(disk.ReadFile("DATABASE.TBL").size(), kDatabaseRecordSize);

  // The next run, now with a configuration, finds the record instead of adding another.
  Visit({kEnter, Alt('D'), kF2}, {"/D=My Games", "/F=" + game});
  EXPECT_EQ(disk.ReadFile("DATABASE.TBL").size(), kDatabaseRecordSize);
}

TEST_F(ViewerChain, GoesOnWhenThereIsNothingToStartAFileWith) {
  disk.WriteFile("My Games/Z.SCR", SampleScreen());
  // Three tries: nothing loaded, a snapshot whose emulator has no command line, and a picture. Alt
  // is released before the message is looked for, so the message must outlast that.
  Visit({kAltF2, IsActive("FILES"), kEnter, Hold{kAltDown}, kAltF2, Hold{0},
         Says("No Commandline configured for this file (Alt-F10)!"), kDown, kEnter, kAltF2,
         IsActive("FILES")},
        {"/F=" + game});
  EXPECT_EQ(ReadDialog().calltype, kNoCall);
}

TEST_F(ViewerChain, ComesBackToItsFileWindowAndColumnsButOpensNothingElse) {
  Visit({kEnter, Alt('D'), Ctrl('H'), Ctrl('W'), Alt('I')}, {"/F=" + game});
  // Starting from a default log makes a change in some other field fail too. A negative width
  // hides its column: with -3 for kNo, the next run shows no "No:".
  ViewerLog log{.active_window = 2};
  log.widths[DatabaseColumn::kNo] = -3;
  log.widths[DatabaseColumn::kFile] = 13;
  EXPECT_EQ(disk.ReadFile("MORVIEW.LOG"), EncodeViewerLog(log));

  Visit({HasLoaded("MANI~"), IsActive("INFOS"), SeesNo("No:", kDatabase)});

  // The cursor then stands on "..", which must not be opened for it.
  std::filesystem::remove(game);
  Visit({Sees("MYGA~", {2, 3, 42, 1}), IsActive("FILES")});
}

TEST_F(ViewerChain, ReopensNoFileThatTheCommandLineNamesInstead) {
  disk.WriteFile("My Games/Z.SCR", SampleScreen());
  Visit({kEnter}, {"/F=" + game});
  // The run before left a loaded file behind, which a run without arguments would reopen. Here /F=
  // puts the cursor on Z.SCR and nothing is loaded.
  Visit({IsActive("FILES"), SeesNo("Z.SCR", kInfos)},
        {"/F=" + disk.Path("My Games/Z.SCR").string()});
  EXPECT_EQ(ReadDialog().loaded_file, "");
}

TEST_F(ViewerChain, ADamagedStateFileLeavesTheDefaults) {
  const std::function<void(ViewerLog&)> damages[] = {
      [](ViewerLog& log) { log.widths[DatabaseColumn::kFile] = 0; },
      [](ViewerLog& log) { log.widths[DatabaseColumn::kFile] = 300; },
      [](ViewerLog& log) { log.widths.fill(-5); }, [](ViewerLog& log) { log.active_window = 9; }};
  for (const auto& damage : damages) {
    // Window 3 is a number the log may hold, so the fault lies in the damage alone: a width of 0
    // or 300, no column left in view, or window 9.
    ViewerLog log{.active_window = 3};
    damage(log);
    disk.WriteFile("MORVIEW.LOG", EncodeViewerLog(log));
    Visit({}, {"/F=" + game});
    EXPECT_EQ(disk.ReadFile("MORVIEW.LOG"), EncodeViewerLog({}));
  }
}

TEST_F(ViewerChain, SaysWhenItCannotKeepItsStateButStillHandsOver) {
  // The fault hits the log alone, so the dialog for the next program can still be written.
  fault_hook = FailEvery(FileOperation::kWrite, "MORVIEW.LOG");
  Run({kAltF3});
  EXPECT_THAT(devices.console_text, HasSubstr("Error writing logfile!"));
  EXPECT_EQ(ReadDialog().return_to, ProgramIndex::kMorindex);
}

TEST_F(ViewerChain, GoBackFindsTheDirectoryJustLeftAndStaysInFiles) {
  disk.MakeDirectory("TWELVE12.CHR");
  disk.WriteFile("MORVIEW.LOG", EncodeViewerLog({.active_window = 3}));
  // The first Enter takes "..", which leads up and leaves the cursor on the directory just left,
  // so the second goes back in. The stored window 3 must not become active, as no file is loaded.
  Visit({kEnter, IsActive("FILES"), kEnter}, {"/D=TWELVE12.CHR"});
  EXPECT_EQ(ReadDialog().directory, "D:\\TWELVE12.CHR");
}

// A reaction_time of 1 has passed after the wait of 1min, and a key brings the windows back. With
// a program configured, MORVIEW ends instead and names itself in return_to, so that it is started
// again afterwards.
TEST_F(ViewerChain, TheScreenSaverBlanksTheScreenOrIsAskedFor) {
  Configure([](ConfigValues& config) { config.screen_saver.reaction_time = 1; });
  Visit({kEnter, 1min, SeesNo("MORVIEW"), 'x', HasLoaded("MANI~"), Sees("   640"),
         ShowsPicture(SampleScreen(), Colour::kRed)},
        {"/F=" + game});

  Configure([](ConfigValues& config) { config.screen_saver = {"/bin/saver", 1}; });
  EXPECT_EQ(Run({1min}), 0);
  EXPECT_EQ(ReadDialog().call, "/bin/saver");
  EXPECT_EQ(ReadDialog().return_to, ProgramIndex::kMorview);
}

TEST_F(ViewerChain, FailsBeforeItRunsWithItsBox) {
  EXPECT_EQ(Run({}, {"/X"}), 1);
  EXPECT_THAT(devices.console_text, HasSubstr("Illegal command line parameter(s)!"));

  // Kept in a named variable because it must last through the Run below; a temporary would be gone
  // at the end of this line.
  const auto shortage = FailingAllocations::OfExactly(sizeof(LoadBuffer));
  EXPECT_EQ(Run({}), 1);
  EXPECT_THAT(devices.console_text, HasSubstr("Not enough lower memory to run program!"));
}

}  // namespace
}  // namespace mor
