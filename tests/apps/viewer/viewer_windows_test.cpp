/*
 * Plays key scripts to MORVIEW and checks what its windows show, which of them is active and what
 * is kept on disk. Keys and checks stand in one script and run in order, so a check sees the
 * effect of the keys before it. What outlasts a run is read afterwards from the dialog, the
 * catalogue records or the files. Runs within a test share one disk, so a later one meets what an
 * earlier one left; an empty /F= starts it without the former file.
 */
#include "apps/viewer/start_picture.h"
#include "apps/viewer/viewer_fixture.h"
#include "framework/desk/key_help.h"
#include "support/builders/basic_builder.h"

namespace mor {
namespace {

using enum Key;
using testing::ElementsAre;

class ViewerWindows : public ViewerTest {
 protected:
  // The members below are initialised before this body runs, so LoadBasic finds both the machine
  // and the program ready.
  ViewerWindows() {
    LoadBasic(machine, program, NumberVariable("lives", 3));
    Configure([](ConfigValues& config) {
      config.ascii_files.extensions[0] = ".TXT";
      config.user_calls.extensions[0] = ".VOC";
    });
  }

  const Bytes program = BasicLine(10, Keyword("GO TO") + Literal(10));
  MachineState machine = SampleMachine(1);
};

TEST_F(ViewerWindows, StartsWithItsPictureAndOffersTheWindowsThatTheFileHas) {
  disk.WriteFile("A.SNA", SnaFile(machine));
  disk.WriteFile("B.TAP", Tape().Program("b", program).Tap());
  disk.WriteText("C.VOC", "noise");
  const ScreenBytes picture = StartPicture();

  // With nothing loaded, Tab knows just FILES and DATABASE, and Alt-S does nothing. Alt-6 and
  // Alt-0 move the FILES cursor down and load from any other window. Loading C.VOC takes BLOCKS
  // away while it is active, so FILES has to take over.
  Visit({Sees("MORVIEW V.1.0 (F) - The Ultimative ZX-Spectrum Fileviewer"),
         ShowsPicture({picture.begin(), picture.end()}, Colour::kWhite),
         Sees(KeyHelpText("-move  {ENTER}-load  DEL-delete  {ESC}-exit")), kTab,
         IsActive("DATABASE"), SeesNo("F2-add"), kTab, IsActive("FILES"), Alt('S'),
         IsActive("FILES"),
         // A snapshot.
         kEnter, kShiftTab, IsActive("SCREEN"), Sees("Y-sys"), Hold{kAltDown},
         Says("\x18\x19+ F2-Run F3-Ledger F4-Tiles F8-Calc F10-Tuning FILES INFOS"),
         Hold{kCtrlDown}, Says("\x1A\x1B+ Zoom"), Hold{0}, Alt('D'), Sees("F2-add"),
         // A tape, loaded without leaving DATABASE.
         Alt('6'), Alt('0'), HasLoaded("B.TAP"), IsActive("DATABASE"), kTab, IsActive("BLOCKS"),
         // A user file has neither BLOCKS nor SCREEN.
         Alt('6'), Alt('0'), IsActive("FILES"), kShiftTab, IsActive("DATABASE"), Alt('I'),
         IsActive("INFOS")});
}

TEST_F(ViewerWindows, ScreenShowsEachViewOfASnapshotAndComesBackFromTheZoom) {
  disk.WriteFile("A.Z80", Z80File(machine));
  Graphics before_zoom;
  // Runs as a step, so it copies the screen at its place in the script. The last step compares
  // with that copy: the key that ends the zoom must not act on the windows as well.
  const auto remember = [&] { before_zoom = Screen(); };

  Visit({kEnter,
         ShowsPicture(SampleScreen(1), Colour::kRed),
         Alt('S'),
         'p',
         Sees("  10 GO TO 10", kScreen),
         'V',
         Sees("VAR lives=3", kScreen),
         'u',
         Sees("User Defined Graphics:", kScreen),
         'a',
         Sees("SPECTRUM-ASCII:", kScreen),
         'y',
         kEnd,
         Sees("P-RAMT", kScreen),
         kEsc,
         IsActive("SCREEN"),
         'h',
         kEnd,
         Sees("65528", kScreen),
         kEnter,
         'z',
         Sees("65528", kScreen),
         's',
         ShowsPicture(SampleScreen(1), Colour::kRed),
         remember,
         Ctrl('Z'),
         ShowsZoomed(SampleScreen(1), Colour::kRed),
         kUp,
         Shows(kWholeScreen, [&](Graphics& graphics) { graphics = before_zoom; })});
}

TEST_F(ViewerWindows, ScreenZoomsAPictureAndScrollsAText) {
  disk.WriteFile("A.SCR", SampleScreen(2));
  std::string text;
  for (int line = 1; line <= 60; ++line) {
    text += "line " + std::to_string(line) + std::string(30, '.') + "end\n";
  }
  disk.WriteText("B.TXT", text);
  const auto top_is = [&](const char* start) { return Sees(start, {47, 34, 32, 1}); };

  // The calculator's answers stay in SCREEN until the picture is asked for.
  Visit({kEnter,
         Alt('S'),
         'z',
         ShowsZoomed(SampleScreen(2), Colour::kWhite),
         ' ',
         ShowsPicture(SampleScreen(2), Colour::kWhite),
         kAltF8,
         kEsc,
         Sees("QUANTOLOGIC", kScreen),
         's',
         ShowsPicture(SampleScreen(2), Colour::kWhite),
         Alt('6'),
         Alt('0'),
         Sees("-move around"),
         top_is("line 1."),
         kDown,
         top_is("line 2."),
         kPageDown,
         top_is("line 26."),
         kUp,
         top_is("line 25."),
         kEnd,
         Sees("line 60.", kScreen),
         kPageUp,
         SeesNo("line 60.", kScreen),
         kHome,
         kRight,
         top_is(".end"),
         kLeft,
         top_is("line 1.")});
}

TEST_F(ViewerWindows, BlocksShowsListsAndAdjustsATapeAndTheCatalogueKeepsTheChoice) {
  const Tape tape = Tape()
                        .Program("loader", program, Joined({NumberVariable("a", 7), {0x80}}))
                        .Code("one", SampleScreen(1))
                        .Code("two", SampleScreen(2));
  disk.WriteFile("A.TAP", tape.Warajevo());

  // A header and its data are separate blocks, which makes six: End and two steps up lead from
  // block 6 to block 4, the data of "one". In the dump, 000A is line number 10 with its high byte
  // first. The input for EXP opens with the old value, so Backspace and 0 change its last digit
  // and give 6910.
  Visit({kEnter,
         Sees("PROGR \"loader", kBlocks),
         ShowsPicture(SampleScreen(1), Colour::kWhite),
         Alt('D'),
         kF2,
         Alt('S'),
         'n',
         ShowsPicture(SampleScreen(2), Colour::kWhite),
         'z',
         ShowsZoomed(SampleScreen(2), Colour::kWhite),
         ' ',
         kEnd,
         kUp,
         kUp,
         's',
         ShowsPicture(SampleScreen(1), Colour::kWhite),
         Alt('B'),
         kHome,
         kDown,
         'p',
         Sees("GO TO 10", kScreen),
         'v',
         Sees("VAR a=7", kScreen),
         'h',
         Sees("    0 000A", kScreen),
         IsActive("BLOCKS"),
         's',
         ShowsPicture(SampleScreen(1), Colour::kWhite),
         Ctrl('D'),
         Ctrl('R'),
         kEnd,
         Ctrl('D'),
         Ctrl('A'),
         Sees("target adr.", kInput),
         "16384",
         kEnter,
         Ctrl('S'),
         '1',
         kEnter,
         Ctrl('E'),
         kBackspace,
         '0',
         kEnter,
         kRight,
         Sees("SKP=1 EXP=6910", kBlocks)});

  // The record was added before the block and its parameters were chosen, so they are found here
  // only if the record was written again later.
  const OptionSet stored{.header = StoredRecord(1).settings};
  EXPECT_EQ(OptionSelectedBlock(stored), 6);
  EXPECT_EQ(GetSelectedBlockParameters(stored).adr, 16384);
  EXPECT_EQ(GetSelectedBlockParameters(stored).skp, 1);
}

TEST_F(ViewerWindows, InfosChangesSettingsWhichAreStoredBeforeTheNextFile) {
  disk.WriteFile("A.SNA", SnaFile(machine));
  disk.WriteFile("B.SNA", SnaFile(machine));
  const auto paper_is = [&](int paper) {
    // The step runs after paper_is has returned, so paper must be captured by value.
    return [=, this] {
      EXPECT_EQ(GetOption({.header = StoredRecord(1).settings}, Option::kListingPaper), paper);
    };
  };
  // The second file starts with the settings cursor, which scrolls only at the window's edges.
  Visit({kEnter,
         Alt('D'),
         kF2,
         Alt('I'),
         kEnd,
         Sees("white(7)", kInfos),
         '+',
         kEnter,
         '+',
         '-',
         Sees("blue (1)", kInfos),
         Ctrl('E'),
         '+',
         Sees("blue (1)", kInfos),
         paper_is(7),
         Alt('6'),
         Alt('0'),
         paper_is(1),
         kEnd,
         SeesNo("blue (1)", kInfos),
         kHome,
         Burst{{kDown, kDown, kDown, kDown, kDown, kDown}},
         Sees("File:", kInfos),
         kDown,
         SeesNo("File:", kInfos),
         Burst{{kUp, kUp, kUp, kUp, kUp, kUp}},
         SeesNo("File:", kInfos),
         kUp,
         Sees("File:", kInfos),
         kPageDown,
         SeesNo("File:", kInfos),
         kPageUp,
         Sees("File:", kInfos)});
}

TEST_F(ViewerWindows, TheCalculatorWorksFromAnyWindow) {
  // While INPUT is active, Alt-B types the multiplication sign, as Symbol Shift and B do on a
  // Spectrum, and does not call BLOCKS: 6*7 gives 42.
  Visit({kAltF8, Sees("QUANTOLOGIC", kScreen), IsActive("INPUT"), '6', Alt('B'), '7', kEnter,
         Sees("\n42\n", kScreen), kEsc, IsActive("FILES")});
}

TEST_F(ViewerWindows, FilesMovesByKeysAndTurnsThePageAtOnce) {
  for (int number = 100; number < 200; ++number) {
    disk.WriteFile("F" + std::to_string(number) + ".SCR", SampleScreen());
  }
  // A column holds 21 files and a page three columns, or 63. Page Down from F100 thus reaches
  // F163, and a step left F142. In the last case two steps right add 42, and Alt-5 and Alt-7 take
  // back 22, which leaves F120.
  const std::pair<Script, std::string> cases[] = {
      {{kRight, kDown, kDown, kUp}, "F122.SCR"},
      {{kPageDown, Sees("F163.SCR", kFiles), kLeft}, "F142.SCR"},
      {{kEnd, Sees("[D:]", kFiles), kPageUp}, "F138.SCR"},
      {{kEnd, kHome, kTab, Alt('8'), Alt('8'), Alt('5'), Alt('7')}, "F120.SCR"},
  };
  for (const auto& [script, name] : cases) {
    Visit(script, {"/F="});
    EXPECT_EQ(ReadDialog().cursorfile, name);
  }
  Visit({Sees("F198.SCR", kFiles)}, {"/F=f199.scr"});
}

TEST_F(ViewerWindows, ARefusedFileIsReportedUntilTheNextKeyAndShowsNothingOfTheLastOne) {
  disk.WriteFile("A.SNA", SnaFile(machine));
  disk.WriteText("B.SNA", "short");
  // Pressing and releasing Alt alone does not count as the next key, so the message stays.
  Visit({kEnter, kDown, kEnter, Says("Cannot read file!"), SeesNo("A.SNA", kInfos),
         Shows(PixelsOf(kScreen),
               [](Graphics& graphics) { graphics.Bar(kWholeScreen, PcColour::kLightGrey); }),
         Hold{kAltDown}, Hold{0}, Says("Cannot read file!"), kUp, IsActive("FILES")});
}

TEST_F(ViewerWindows, DeletingAsksFirstAndSoundsHowItWent) {
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) disk.WriteFile(name, SampleScreen());
  // C.SCR cannot be deleted, so it must stay in the list after both tries, while A.SCR and B.SCR
  // go.
  fault_hook = FailEvery(FileOperation::kDelete, "C.SCR");

  Visit({kDelete, Says("ATTENTION! Really delete file (y/n)?"), 'n', IsActive("FILES"), kDelete,
         'y', SeesNo("A.SCR", kFiles), kEnter, kDelete, 'Y', SeesNo("B.SCR"),
         // C.SCR, without and with a loaded file; then a drive, for which nothing is asked.
         kDelete, 'y', kEnter, kDelete, 'y', Sees("C.SCR", kFiles), kEnd, kDelete,
         IsActive("FILES")});

  EXPECT_THAT(TakeSignals(), ElementsAre(Tone{1000, 50}, Tone{1500, 50}, Tone{2000, 50},
                                         Tone{500, 50}, Tone{500, 50}));
  EXPECT_FALSE(disk.Exists("A.SCR") || disk.Exists("B.SCR"));
}

// Adds a catalogue whose record 1 belongs to B.SCR, made by a real run in the constructor. That
// run also leaves its state behind, from which the tests go on.
class ViewerCatalogue : public ViewerWindows {
 protected:
  ViewerCatalogue() {
    disk.WriteFile("My Games/A.SCR", SampleScreen(1));
    disk.WriteFile("My Games/B.SCR", SampleScreen(2));
    Visit({kEnter, Alt('D'), kF2, kRight, kRight, "Bomber", kEnter, Sees("Bomber", kDatabase),
           Sees("1*    Bomber", kLinkings)},
          {"/D=My Games", "/F=B.SCR"});
  }

  // Whether FILES shows B.SCR, in the third row, as known to the catalogue.
  Step IsKnown(bool known) {
    // The title takes row 3, so the third entry, after ".." and A.SCR, is in row 6. White paper
    // marks a known file.
    return [=, this] {
      EXPECT_EQ(ScreenColours(Screen(), {12, 6}).paper == PcColour::kWhite, known);
    };
  }
};

TEST_F(ViewerCatalogue, KeepsTheDirectoryLinkWhenNoFileIsLoaded) {
  const Bytes before = disk.ReadFile("DATABASE.TBL");
  EXPECT_EQ(StoredRecord(1).links[LinkKind::kDirectories], 1);
  // Browsing another directory must not change the record when F2 has no loaded file to work with;
  // F3 below does set the link.
  Visit({Alt('D'), kF2}, {"/D=D:\\", "/F="});
  EXPECT_EQ(disk.ReadFile("DATABASE.TBL"), before);

  Visit({Alt('D'), kF3});
  EXPECT_EQ(StoredRecord(1).links[LinkKind::kDirectories], 2);
}

TEST_F(ViewerCatalogue, ScansOnRequestOrByItselfAndForgetsADeletedRecord) {
  Visit({IsKnown(false), Ctrl('S'), IsKnown(true), IsActive("FILES")}, {"/F="});

  Configure([](ConfigValues& config) { config.miscellaneous.autoscan = true; });
  // Two Enters go up and back in again, so the scan must also work on entering a directory, not
  // just at the start.
  Visit({IsKnown(true), kEnter, kEnter, IsKnown(true), Alt('D'), kDelete, 'y', IsKnown(false)},
        {"/F="});
}

TEST_F(ViewerCatalogue, GoesToARecordsFileAndLoadsNoOtherInItsPlace) {
  const std::vector<std::string> at_root{"/D=D:\\", "/F="};
  Visit({Alt('D'), kCtrlEnter, HasLoaded("B.SCR"), IsActive("DATABASE")}, at_root);

  std::filesystem::remove(disk.Path("My Games/B.SCR"));
  // With its file gone, the record still leads to the directory, but A.SCR must not be loaded
  // instead.
  Visit({Alt('D'), kCtrlEnter, Sees("A.SCR", kFiles), IsActive("DATABASE")}, at_root);
  EXPECT_EQ(ReadDialog().loaded_file, "");

  disk.WriteFile("My Games/B.SCR", SampleScreen(2));
  Configure([](ConfigValues& config) { config.database.autoload_after_goto = false; });
  Visit({Alt('D'), kCtrlEnter, SeesNo("B.SCR", kInfos)}, at_root);
  EXPECT_EQ(ReadDialog().cursorfile, "B.SCR");
}

}  // namespace
}  // namespace mor
