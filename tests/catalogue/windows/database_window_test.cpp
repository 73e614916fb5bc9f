/*
 * Drives the database window with keys and direct calls, then reads the drawn text and paper
 * colours back from the screen. The fixture puts a catalogue on disk and opens it, and from then
 * on the window, the current record and the column widths carry over from step to step within a
 * test. Row 1 holds the headings, row 2 the rule, and rows 3 to 11 nine records, which is where
 * the page sizes and scroll positions below come from.
 */
#include "catalogue/catalogue_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DatabaseView : public CatalogueTest {
 protected:
  // With "|", "-" and "+" for the line glyphs.
  std::string Line(int row) const {
    std::string line = Row(TestDesk::kDatabase, row);
    std::ranges::replace(line, '\xB3', '|');
    std::ranges::replace(line, '\xC4', '-');
    std::ranges::replace(line, '\xC5', '+');
    return line;
  }
  PcColour PaperAt(Cell cell) const { return ColoursAt(TestDesk::kDatabase, cell).paper; }
};

TEST_F(DatabaseView, ShowsUsedFreeAndMissingRecords) {
  // The empty second record is drawn as dashes, while rows past the last record keep only the
  // column lines. The 17 letters of the name are cut to the 15 cells of its column.
  Open(FilesOf(
      {{.file = SampleIdentity(1), .progname = "The Long Way Home", .progtype = "Maze"}, {}}));
  EXPECT_EQ(Line(1), "No:|File:       |Progname:      |Progtype:");
  EXPECT_EQ(Line(2), "---+------------+---------------+---------");
  EXPECT_EQ(Line(3), "  1|GAME1.Z80   |The Long Way Ho|Maze");
  EXPECT_EQ(Line(4), "  2|------------|---------------|---------");
  EXPECT_EQ(Line(11), "   |            |               |");
}

TEST_F(DatabaseView, MarksTheCurrentLineAndWhileActiveItsCell) {
  Open(FilesOf(SampleCatalogue(3)), 2);
  Press(Key::kRight);
  EXPECT_EQ(PaperAt({1, 3}), PcColour::kLightGrey);
  // File takes cells 5 to 16, so its first and last cell are dark. Cells 1 and 30 lie in the
  // columns beside it and have just the white of the current line.
  EXPECT_THAT(
      (std::array{PaperAt({1, 4}), PaperAt({5, 4}), PaperAt({16, 4}), PaperAt({30, 4})}),
      ElementsAre(PcColour::kWhite, PcColour::kDarkGrey, PcColour::kDarkGrey, PcColour::kWhite));
  ActivateDatabaseWindow(*database, false);
  EXPECT_EQ(PaperAt({16, 4}), PcColour::kWhite);
}

TEST_F(DatabaseView, StartsAtARecordThatExists) {
  Store(FilesOf(SampleCatalogue(20)));
  // A start outside the 20 records is pulled to the nearest end: -5 and 0 give 1, and 99 gives 20.
  for (const auto& [start, current] : {std::pair{-5, 1}, {0, 1}, {12, 12}, {99, 20}}) {
    Open(start);
    EXPECT_EQ(CurrentRecordNumber(*database), current);
  }
  EXPECT_THAT(Line(11), StartsWith(" 20|GAME20.Z80"));

  config.database.mainfile_path = "";
  Open(12);
  // With no record to stand on, the number is 0, and neither the moves nor Ctrl+H may touch the
  // widths.
  for (const Key key : {Key::kDown, Key::kRight, Ctrl('H'), Key::kEnter}) Press(key);
  EXPECT_EQ(CurrentRecordNumber(*database), 0);
  EXPECT_EQ(database->widths, kDefaultColumnWidths);
}

TEST_F(DatabaseView, ScrollsOnlyAsFarAsTheCursorNeeds) {
  Open(FilesOf(SampleCatalogue(25)));
  struct Move {
    Key key;
    int current;
    int first_shown;
  };
  // A page is nine records. Page Down goes from 1 to 10, and showing 10 in the last row needs 2 at
  // the top. End puts 25 in the last row, hence 17 at the top, and Page Up then lands on 16, one
  // above it.
  for (const Move& move : std::vector<Move>{{Key::kUp, 1, 1},
                                            {Key::kPageDown, 10, 2},
                                            {Key::kUp, 9, 2},
                                            {Key::kEnd, 25, 17},
                                            {Key::kDown, 25, 17},
                                            {Key::kPageUp, 16, 16},
                                            {Key::kDown, 17, 16},
                                            {Key::kHome, 1, 1}}) {
    Press(move.key);
    EXPECT_EQ(CurrentRecordNumber(*database), move.current);
    // The blank after the number keeps "Game 2" from matching "Game 25".
    EXPECT_THAT(Line(3), testing::HasSubstr("|Game " + std::to_string(move.first_shown) + ' '));
  }
}

TEST_F(DatabaseView, KeepsTheCurrentColumnInSightThroughEveryLayoutChange) {
  Open(FilesOf(SampleCatalogue(1)));
  // Ctrl+W makes the last column one cell wider, so the view shifts by one and cuts the C of
  // Checksum. The first Left lands on Screen, which is in full sight, and nothing shifts. The
  // second lands on the cut column and shifts the view back. Ctrl+H takes the narrowed No column
  // away, and Ctrl+S brings it back two cells wide.
  for (const auto& [key, names] : std::vector<std::pair<Key, std::string>>{
           {Key::kCtrlRight, "Checksum: |Screen:   |Directory:"},
           {Ctrl('W'), "hecksum: |Screen:   |Directory:"},
           {Key::kLeft, "hecksum: |Screen:   |Directory:"},
           {Key::kLeft, "Checksum: |Screen:   |Directory:"},
           {Key::kCtrlLeft, "No:|File:       |Progname:      |Progtype:"},
           {Ctrl('L'), "No|File:       |Progname:      |Progtype:"},
           {Ctrl('H'), "File:       |Progname:      |Progtype: |Re"},
           {Ctrl('S'), "No|File:       |Progname:      |Progtype:"},
       }) {
    Press(key);
    EXPECT_EQ(Line(1), names);
  }

  ColumnWidths from_a_wider_window = kDefaultColumnWidths;
  from_a_wider_window[DatabaseColumn::kNo] = -3;
  from_a_wider_window[DatabaseColumn::kFile] = 255;
  SetColumnWidths(*database, from_a_wider_window);
  DrawDatabaseWindow(*database);
  // The negative width leaves No without cells, and File at 255 reaches past the window, so its
  // dark cell runs to the last one, 42.
  EXPECT_EQ(ColumnLineLength(database->widths), 255);
  EXPECT_EQ(Line(3), "GAME1.Z80");
  EXPECT_EQ(PaperAt({42, 3}), PcColour::kDarkGrey);
}

TEST_F(DatabaseView, DrawsOnlyTheCurrentLineWhileAKeyIsWaiting) {
  Open(FilesOf(SampleCatalogue(25)));
  Play({Key::kDown});
  terminal.devices.keyboard.WaitForInput({});
  // The key is still unread here, so the jump draws record 25 in its row and leaves the old page
  // above it.
  GotoLastRecord(*database);
  EXPECT_THAT(Line(11), StartsWith(" 25|"));
  EXPECT_THAT(Line(3), StartsWith("  1|"));

  terminal.devices.keyboard.ReadKey();
  DrawDatabaseWindow(*database);
  EXPECT_THAT(Line(3), StartsWith(" 17|"));
}

TEST_F(DatabaseView, LeavesOtherKeysToTheProgram) {
  Open(FilesOf(SampleCatalogue(1)));
  MoveTo(DatabaseColumn::kRemark);
  for (const Key key : {Key::kEsc, Key::kTab, Key::kF2, Key::kShiftChange}) {
    EXPECT_EQ(HandleDatabaseKey(*database, key), KeyUse::kUnused);
  }
}

}  // namespace
}  // namespace mor
