/*
 * Exercises the files list on a temporary disk seen through DOS calls: reading a directory,
 * moving, searching, opening, deleting and colouring. Scan has to come first in a test, because it
 * creates the list that the other helpers use. Opening an entry acts on the current file, the
 * database and the DOS directory, which the tests then examine beside the list itself.
 */
#include "catalogue/windows/files_list.h"

#include "catalogue/catalogue_fixture.h"
#include "catalogue/windows/database_files.h"
#include "support/builders/tape_builder.h"

namespace mor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The current file belongs to the fixture and not to the list, so it outlives a new scan.
class Files : public CatalogueTest {
 protected:
  // F10.SCR and so on. The window has 3 columns of 21 cells.
  void MakeScreens(int count) {
    // Starting at 10 keeps the numbers at two digits up to 99, so that sorting by name is sorting
    // by number. The number also picks the picture, which lets a test tell from the screen which
    // file was opened.
    for (int number = 10; number < 10 + count; ++number) {
      disk.WriteFile("F" + std::to_string(number) + ".SCR", SampleScreen(number));
    }
  }

  void Scan() {
    desk.ActivateWindow(TestDesk::kFiles, 0);
    // A second scan replaces the list, and its cursor starts again at the first entry.
    list.emplace(FilesListSetup{dos, config, desk, TestDesk::kFiles, current_file});
    list->FilesListScan();
    list->FilesListSort();
    list->FilesListLayout();
  }

  std::optional<OpenedEntry> Enter() {
    auto opened = list->FilesListOpenCurrent(*database, options);
    // Opening a directory changes what the list holds, so it is laid out again before a test looks
    // at it.
    list->FilesListLayout();
    return opened;
  }

  // Cell 2 is the first letter of an entry in the leftmost column, after the blank or the bracket.
  InkAndPaper Colours(int row) const { return ColoursAt(TestDesk::kFiles, {2, row}); }

  // What the moves leave on the screen is what drawing everything anew gives.
  void ExpectNoStaleCursor() {
    // This is a copy, since the next line draws over the same graphics.
    const Graphics before = terminal.graphics;
    list->FilesListDrawPage();
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), terminal.graphics.Pixels()));
  }

  // Members are built in this order. The current file is given the buffer, the options and the
  // text view, so they stand before it, and the list comes last and is destroyed first.
  LoadBuffer buffer;
  OptionSet options;
  TextView text_view{desk, TestDesk::kScreen, buffer.file_area};
  CurrentFile current_file{dos,
                           config,
                           desk,
                           buffer,
                           options,
                           text_view,
                           TestDesk::kInfos,
                           TestDesk::kBlocks,
                           TestDesk::kScreen};
  std::optional<FilesList> list;
};

TEST_F(Files, ThePageFollowsTheCursorByWholeColumns) {
  MakeScreens(88);  // With the two drives, 90 entries.
  Scan();
  EXPECT_THAT(Row(TestDesk::kFiles, 0), HasSubstr(" D:\\"));
  EXPECT_EQ(Row(TestDesk::kFiles, 2), " F11.SCR       F32.SCR       F53.SCR");

  struct Move {
    Key key;
    ListChange change;
    std::string current;
    std::string first_shown;
  };
  using enum ListChange;
  // Entries run down columns of 21, three to a page. Right goes from F10 to F31, and Page Down
  // moves 63 entries, from F10 to F73. That is the top of the fourth column, so the page shifts by
  // one column and starts at F31. End reaches entry 90 in the fifth column, which puts the third,
  // F52, on the left. It is a drive, and has no file name to give.
  for (const Move& move : std::vector<Move>{{Key::kUp, kNone, "F10.SCR", "F10"},
                                            {Key::kHome, kNone, "F10.SCR", "F10"},
                                            {Key::kRight, kCursor, "F31.SCR", "F10"},
                                            {Key::kPageUp, kCursor, "F10.SCR", "F10"},
                                            {Key::kPageDown, kPage, "F73.SCR", "F31"},
                                            {Key::kUp, kCursor, "F72.SCR", "F31"},
                                            {Key::kLeft, kCursor, "F51.SCR", "F31"},
                                            {Key::kLeft, kPage, "F30.SCR", "F10"},
                                            {Key::kEnd, kPage, "", "F52"},
                                            {Key::kDown, kNone, "", "F52"},
                                            {Key::kHome, kPage, "F10.SCR", "F10"}}) {
    EXPECT_EQ(list->FilesListMoveByKey(move.key), move.change);
    // After kPage the drawing is left to the caller. After kCursor the move has already repainted
    // the cursor, which the comparison below confirms.
    if (move.change == kPage) list->FilesListDrawPage();
    ExpectNoStaleCursor();
    EXPECT_EQ(list->FilesListCurrentName(), move.current);
    EXPECT_THAT(Row(TestDesk::kFiles, 1), StartsWith(' ' + move.first_shown));
  }

  // The cursor has to match a fresh page in an inactive window too.
  desk.ActivateWindow(TestDesk::kDatabase, 0);
  list->FilesListRedrawCursor();
  ExpectNoStaleCursor();
  // No value means that the key is no move at all, unlike kNone, a move that changes nothing.
  EXPECT_EQ(list->FilesListMoveByKey(Key::kEnter), std::nullopt);
}

TEST_F(Files, FindsFilesAndSubdirectoriesApart) {
  MakeScreens(2);
  disk.MakeDirectory("GAMES");
  disk.WriteText("ABCDEFGH.SCR", "");
  Scan();
  EXPECT_TRUE(list->FilesListFind("games", true));
  EXPECT_FALSE(list->FilesListCurrentIsFile());
  // Case does not count, and the extension is cut to three letters as DOS does, so "scream" finds
  // SCR.
  EXPECT_TRUE(list->FilesListFind("abcdefgh.scream", false));
  EXPECT_FALSE(list->FilesListFind("GAMES", false));
  EXPECT_FALSE(list->FilesListFind("F10.SCR", true));
  // A drive is listed like a directory but is not found as one.
  EXPECT_FALSE(list->FilesListFind("C:", true));
  // The failed searches left the cursor where the last hit had put it.
  EXPECT_EQ(list->FilesListCurrentName(), "ABCDEFGH.SCR");
}

TEST_F(Files, ColoursTellKnownAndLoadedFilesAndDirectories) {
  MakeScreens(3);
  Open(FilesOf({{IdentityOnDisk(dos, "F11.SCR")}}));
  Scan();
  Enter();
  list->FilesListChecksumAll();
  MarkKnownFiles(*database, list->Entries());
  // The cursor has its own colours, so it is sent to the last entry, away from the four rows
  // examined. These are the loaded file, the file with a record, a plain file and a drive.
  list->FilesListEnd();
  list->FilesListDrawPage();
  EXPECT_EQ(Colours(1), (InkAndPaper{PcColour::kLightGrey, PcColour::kMagenta}));
  EXPECT_EQ(Colours(2), (InkAndPaper{PcColour::kDarkGrey, PcColour::kWhite}));
  EXPECT_EQ(Colours(3), (InkAndPaper{PcColour::kBlack, PcColour::kLightGrey}));
  EXPECT_EQ(Colours(4), (InkAndPaper{PcColour::kRed, PcColour::kLightGrey}));
  EXPECT_EQ(Row(TestDesk::kFiles, 4), "[C:]");

  config.miscellaneous.loaded_file_blinking = true;
  // The answer is queued first, for Delete asks before it removes the record. The list is passed
  // along so that F11 loses its mark at once.
  Play({'y'});
  HandleDatabaseKey(*database, Key::kDelete, &*list);
  EXPECT_EQ(Colours(2), Colours(3));
  // When the loaded file blinks, it has the colours of a plain file and is told apart by its place
  // in the flash map.
  EXPECT_EQ(Colours(1), Colours(3));
  EXPECT_TRUE(terminal.flash_map.IsMarked(desk.GetWindowExtent(TestDesk::kFiles).At({1, 1})));
}

TEST_F(Files, TheCataloguesPictureGoesBeforeAFilesOwn) {
  MakeScreens(2);
  disk.WriteFile("G.TAP", Tape().Code("title", SampleScreen(5)).Tap());
  disk.WriteFile("H.TAP", Tape().Code("title", SampleScreen(6)).Tap());
  Open(FilesOf({{.file = IdentityOnDisk(dos, "F11.SCR"), .picture = "One"},
                {.file = IdentityOnDisk(dos, "H.TAP"), .picture = "Two"}}));
  Scan();
  // In list order: F10 has no record and shows its own picture, F11 shows the first catalogue
  // picture, G.TAP its own title, and H.TAP the second catalogue picture although its tape holds
  // one with seed 6.
  for (const unsigned seed : {10U, kPictureSeed + 1, 5U, kPictureSeed + 2}) {
    EXPECT_FALSE(Enter().value().directory_changed);
    EXPECT_TRUE(ShowsPicture(SampleScreen(seed))) << seed;
    EXPECT_THAT(ScreenPage(terminal.graphics, desk.GetWindowExtent(TestDesk::kInfos)),
                HasSubstr(list->FilesListCurrentName()));
    list->FilesListNext();
  }
  // Opening H.TAP also moved the database to the record that describes it.
  EXPECT_EQ(CurrentRecordNumber(*database), 2);
  EXPECT_EQ(desk.chosen_kind, 5);
}

TEST_F(Files, GoesBackToTheDirectoryJustLeft) {
  disk.MakeDirectory("GAMES/ABCDEFGH.IJK");
  disk.MakeDirectory("GAMES/GONE");
  Open();
  dos.ChangeDirectory("GAMES\\ABCDEFGH.IJK");
  Scan();
  // The first entry leads to the parent. The result names the directory just left, with a
  // backslash that marks it as a directory, so the cursor can be put back on it.
  EXPECT_EQ(Enter().value().start_file, "ABCDEFGH.IJK\\");

  Scan();
  // Removed after the scan, so the list still offers it. Opening it then has to fail without a
  // value.
  std::filesystem::remove(disk.Path("GAMES/GONE"));
  list->FilesListFind("GONE", true);
  EXPECT_FALSE(Enter());

  config.miscellaneous.go_back = false;
  list->FilesListHome();
  const OpenedEntry opened = Enter().value();
  EXPECT_TRUE(opened.directory_changed);
  EXPECT_EQ(opened.start_file, "");
  EXPECT_EQ(dos.CurrentDirectory(), "D:\\");
}

TEST_F(Files, ADeletedFileLeavesTheListButNotTheCurrentFile) {
  MakeScreens(2);
  Open();
  Scan();
  Enter();
  // While each deletion fails, the entry stays listed and the cursor stays on it.
  dos.SetFaultHook(FailEvery(FileOperation::kDelete));
  EXPECT_FALSE(list->FilesListDeleteCurrent());
  EXPECT_EQ(list->FilesListCurrentName(), "F10.SCR");

  dos.SetFaultHook({});
  EXPECT_TRUE(list->FilesListDeleteCurrent());
  EXPECT_FALSE(disk.Exists("F10.SCR"));
  EXPECT_EQ(list->FilesListCurrentName(), "F11.SCR");
  // The loaded file remains the current one, though neither the disk nor the list has it any
  // longer.
  EXPECT_EQ(CurrentFileEntry(current_file)->identity.name, "F10.SCR");
}

}  // namespace
}  // namespace mor
