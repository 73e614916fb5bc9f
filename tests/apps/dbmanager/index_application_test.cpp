/*
 * Runs the whole database manager on a table of three programs and checks what holds its parts
 * together: the way round the windows, the request handed to the next program, the state file, and
 * what happens when the disk or memory fails or no key is pressed for a while. Files on the test
 * disk outlast a run, so a test can run the program again and see what the first run left behind.
 */
#include <chrono>
#include <utility>

#include "apps/common/viewer_log.h"
#include "apps/dbmanager/index_fixture.h"
#include "support/failing_allocations.h"

namespace mor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char kLog[] = "MORINDEX.LOG";

class Index : public IndexTest {
 protected:
  Index() {
    disk.WriteFile("DATABASE.TBL",
                   MainTableBytes({Named("A.Z80"), Named("B.Z80"), Named("C.Z80")}));
  }

  Step Highlights(Cell cell, bool highlighted) {
    return [=, this] {
      // The cursor is inverse only while its window is active, so this also tells whether the
      // database window has lost or regained control.
      EXPECT_EQ(ScreenColours(Screen(), cell),
                CellColours({.bright = true, .inverse = highlighted}));
    };
  }
};

// Tab leads through DATABASE, EXPORT/IMPORT, COLUMNS and PREVIEW. LINKINGS is not on that round,
// and Alt+L pressed in COLUMNS leaves COLUMNS active.
TEST_F(Index, GoesRoundItsFourWindows) {
  const Cell first_number = kDatabaseArea.At({3, 3});
  RunAndLeave({{Sees("MORINDEX V.1.0 (F) - Database Manager"), Highlights(first_number, true)},
               {Key::kTab, IsActive("EXPORT/IMPORT"), Highlights(first_number, false)},
               {Key::kTab, IsActive("COLUMNS"), Key::kTab, IsActive("PREVIEW")},
               {Key::kLeft, Key::kRight, Key::kDelete, Key::kF8, IsActive("PREVIEW")},
               {Key::kTab, IsActive("DATABASE"), Highlights(first_number, true)},
               {Key::kShiftTab, IsActive("PREVIEW"), Alt('C'), IsActive("COLUMNS")},
               {Alt('L'), Alt('I'), IsActive("COLUMNS"), Alt('E'), IsActive("EXPORT/IMPORT")},
               {Alt('P'), Hold{kAltDown}},
               {Sees(" F3-Vista  F4-Tiles  F10-Tuning  DATABASE  EXP/INP  COLUMNS"), Hold{0}},
               {Alt('D'), Key::kEsc, Sees("return to DOS (y/n) ?"), 'n', IsActive("DATABASE")}});
}

TEST_F(Index, HandsOverWithItsCurrentRecord) {
  const std::pair<Script, ProgramIndex> exits[] = {{{Key::kEsc, 'y'}, ProgramIndex::kDos},
                                                   {{Key::kAltF3}, ProgramIndex::kMorview},
                                                   {{Key::kAltF4}, ProgramIndex::kMorthumb},
                                                   {{Key::kAltF10}, ProgramIndex::kMorsetup}};
  for (const auto& [keys, next] : exits) {
    // The run starts on record 2 and the queued Down leads to 3, so the new line number must come
    // from this run. The cursor file is handed on as it was.
    WriteDialog({.cursorfile = "B.Z80", .line_no = 2, .return_to = ProgramIndex::kMorindex});
    devices.Play({Key::kDown});
    EXPECT_EQ(Run(keys), 0);
    EXPECT_EQ(ReadDialog(), (MasterDialog{.cursorfile = "B.Z80", .line_no = 3, .return_to = next}));
  }
}

TEST_F(Index, GoesOnWhenItCannotHandOver) {
  bool broken = true;
  fault_hook = [&](FileOperation operation, const std::string& path) {
    return broken && operation == FileOperation::kWrite && path.ends_with("MORSHELL.DLG");
  };
  // Both attempts to leave fail while the dialog file cannot be written, and the program stays in
  // its window. The last step ends the fault, because the Esc that RunAndLeave adds has to
  // succeed.
  RunAndLeave({{Key::kAltF3, Key::kEsc, 'y', IsActive("DATABASE"), [&] { broken = false; }}});
}

TEST_F(Index, EditsAndDeletesRecords) {
  // The text typed for A is offered in LINKINGS, where Enter gives it to B as well. The expected
  // string is parted behind \xB3, since the escape would otherwise swallow the A of Alien as a
  // hexadecimal digit.
  RunAndLeave({{Key::kRight, Key::kRight, "Alien", Key::kEnter, Key::kDown, Key::kF4},
               {IsActive("LINKINGS"), Key::kEnter,
                Sees("B.Z80       \xB3"
                     "Alien",
                     kDatabaseArea)},
               {Key::kUp, Key::kDelete, 'y', SeesNo("A.Z80"), IsActive("DATABASE")}});
}

TEST_F(Index, RemembersItsWindowAndColumnWidths) {
  RunAndLeave({{Ctrl('H'), Ctrl('W'), Alt('C')}});
  ViewerLog log{.active_window = 4};
  // Hiding turns the sign of the width, 3 to -3, so the width itself is not lost. The cursor is
  // then on the File column, which Ctrl+W widens from 12 to 13.
  log.widths[DatabaseColumn::kNo] = -3;
  log.widths[DatabaseColumn::kFile] = 13;
  EXPECT_EQ(disk.ReadFile(kLog), EncodeViewerLog(log));

  RunAndLeave({{IsActive("COLUMNS"), Sees("File:        \xB3", {2, 3, 14, 1})}});
}

TEST_F(Index, StartsAfreshFromAStateFileThatItCannotUse) {
  // The cases are a byte too many, a window that cannot be started in, a window number out of
  // range, widths of zero, and 0x7F throughout. After each run the file must hold the defaults
  // again.
  Bytes too_long = EncodeViewerLog({.active_window = 3});
  too_long.push_back(0);
  for (const Bytes& log : {too_long, EncodeViewerLog({.active_window = 2}),  // LINKINGS
                           EncodeViewerLog({.active_window = 200}), EncodeViewerLog({.widths{}}),
                           Bytes(kViewerLogSize, 0x7F)}) {
    disk.WriteFile(kLog, log);
    RunAndLeave({{IsActive("DATABASE"), Sees("A.Z80")}});
    EXPECT_EQ(disk.ReadFile(kLog), EncodeViewerLog({}));
  }
}

TEST_F(Index, ReportsWhatItLacked) {
  fault_hook = FailEvery(FileOperation::kWrite, kLog);
  RunAndLeave({});
  EXPECT_THAT(devices.console_text, HasSubstr("Error writing logfile!"));

  const auto shortage = FailingAllocations::OfExactly(49152);
  // The script is empty, so the program has to end by itself when it cannot get its 49152 bytes.
  Run({});
  EXPECT_THAT(devices.console_text, HasSubstr("Not enough lower memory to run program!"));
}

TEST_F(Index, ComesBackFromABlankScreenOrAsksForTheScreenSaver) {
  // The reaction time counts minutes, so 61 seconds blank the screen. The e that follows only
  // brings the picture back; taken as a command it would open an input and the page would differ.
  Configure([](ConfigValues& config) { config.screen_saver.reaction_time = 1; });
  std::string before;
  RunAndLeave(
      {{Alt('E'), "eout", Key::kEnter, Key::kRight, 'n', Sees("COLUMN No. 1:", kColumnsArea)},
       {[&] { before = ScreenPage(Screen()); }, 61s},
       {SeesNo("A.Z80"), 'e', [&] { EXPECT_EQ(ScreenPage(Screen()), before); }}});

  Configure([](ConfigValues& config) { config.screen_saver = {"/bin/true", 1}; });
  // Alt+D is needed because the first run stored another window as the active one. No key for
  // leaving is sent: the program ends by itself and asks to be started again after the screen
  // saver.
  EXPECT_EQ(Run({Alt('D'), Key::kEnd, 1min}), 0);
  EXPECT_EQ(ReadDialog(), (MasterDialog{.line_no = 3,
                                        .call = "/bin/true",
                                        .calltype = kScreenSaverCall,
                                        .return_to = ProgramIndex::kMorindex}));
}

}  // namespace
}  // namespace mor
