/*
 * Drives the database window by keys and checks what the user's edits leave in the tables, on the
 * screen and among the tones. Most tests store a sample catalogue, open it, move to a column and
 * press keys, then compare all stored tables with the same catalogue changed by hand. A key that
 * opens a field or dialog takes a script of what follows, and a script may contain functions,
 * which look at the screen or alter the files while the dialog is still open.
 */
#include "catalogue/windows/database_editing.h"

#include "catalogue/catalogue_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum DatabaseColumn;

// Sounds when an entry other than the present one is taken in the chooser. It comes before the
// change is stored, so a refusal may still follow.
constexpr Tone kChosenTone{2000, 50};

class Editing : public CatalogueTest {
 protected:
  std::vector<CatalogueLine> lines = SampleCatalogue(3);
};

TEST_F(Editing, EachColumnChangesItsOwnField) {
  // A record with nothing but its file, so the texts typed below have to create their names.
  lines = {{SampleIdentity(1)}};
  Open(FilesOf(lines));
  // Pairs each plain text column with the member it must change. Picture, directory and year
  // follow rules of their own and are tested apart.
  const std::vector<std::pair<DatabaseColumn, std::string CatalogueLine::*>> texts{
      {kProgname, &CatalogueLine::progname}, {kProgtype, &CatalogueLine::progtype},
      {kProducer, &CatalogueLine::producer}, {kAuthor, &CatalogueLine::author},
      {kLanguage, &CatalogueLine::language}, {kSpecial, &CatalogueLine::special},
      {kRemark, &CatalogueLine::remark}};
  for (const auto& [column, field] : texts) {
    Type(column, "Text");
    lines[0].*field = "Text";
    // Comparing all the tables also shows a text that landed in a wrong field.
    EXPECT_EQ(Stored(), FilesOf(lines));
    EXPECT_THAT(Row(TestDesk::kDatabase, 3), HasSubstr("Text"));
  }

  // Has to be there before the name is typed, since a new picture name takes the temporary screen
  // as its image.
  disk.WriteFile("SCREEN$.SCR", SampleScreen(kPictureSeed + 1));
  Type(kScreen, lines[0].picture = "Title");
  EXPECT_TRUE(ShowsPicture(SampleScreen(kPictureSeed + 1)));
  // Directories are stored in capitals, whatever was typed.
  Type(kDirectory, "c:\\games");
  lines[0].directory = "C:\\GAMES";
  Type(kRemark, std::string(90, 'r'));
  lines[0].remark = std::string(80, 'r');
  // These columns describe the file itself. Enter does nothing there, not even sound a refusal.
  for (const DatabaseColumn fixed : {kNo, kFile, kEmulator, kMem, kSize, kTime, kDate, kChecksum}) {
    MoveTo(fixed);
    Press(Key::kEnter);
  }
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_THAT(devices.tones, IsEmpty());
}

TEST_F(Editing, ALinkTextMovesTheCounts) {
  struct Case {
    // Opens the field: Enter keeps the text that is there, while a character starts a new one.
    Key key;
    Script then;
    std::uint16_t link;
    std::vector<StoredName> names;
  };
  const std::vector<StoredName> before{{1, "A\"B"}, {5, "C"}};
  // One more than the three characters of A"B, so the field is surely empty.
  const Step erase = Burst{std::vector(4, Key::kBackspace)};
  // Moving from author 1 to 2 takes 1 off the first count and adds 1 to the second, 5 to 6.
  // Clearing the field releases the old name and gives link 0. Quotes typed inside a text have a
  // meaning: x"+"y is stored as xy, while C" is not accepted and leaves everything as it was.
  for (const Case& test : std::vector<Case>{
           {Key::kEnter, {Key::kEnter}, 1, before},
           {CharKey('C'), {Key::kEsc}, 1, before},
           {CharKey('C'), {"\"", Key::kEnter}, 1, before},
           {CharKey('C'), {Key::kEnter}, 2, {{0, "A\"B"}, {6, "C"}}},
           {Key::kEnter, {erase, Key::kEnter}, 0, {{0, "A\"B"}, {5, "C"}}},
           {CharKey('x'), {"\"+\"y", Key::kEnter}, 3, {{0, "A\"B"}, {5, "C"}, {1, "xy"}}},
       }) {
    Open({{"DATABASE.TBL", MainTableBytes({{.file = SampleIdentity(1), .author = 1}})},
          {"AUTHORS.TBL", LinkFileBytes(32, before)}});
    MoveTo(kAuthor);
    Press(test.key, test.then);
    EXPECT_EQ(disk.ReadFile("DATABASE.TBL"),
              MainTableBytes({{.file = SampleIdentity(1), .author = test.link}}));
    EXPECT_EQ(disk.ReadFile("AUTHORS.TBL"), LinkFileBytes(32, test.names));
  }
}

TEST_F(Editing, ANewNameUnderADanglingLinkKeepsItsCount) {
  // The record links to author 1, but no such name is stored. The new name becomes number 1
  // itself, so counting down the old link afterwards would bring its count from 1 to 0.
  Open({{"DATABASE.TBL", MainTableBytes({{.file = SampleIdentity(1), .author = 1}})}});
  Type(kAuthor, "Me");
  EXPECT_EQ(disk.ReadFile("AUTHORS.TBL"), LinkFileBytes(32, {{1, "Me"}}));
}

TEST_F(Editing, AYearMustLieInItsRangeOrBeEmpty) {
  Open(FilesOf(lines));
  // One year too early, one too late, and no number at all.
  for (const char* wrong : {"1979", "2101", "x"}) Type(kYear, wrong);
  EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone, kRefusalTone, kRefusalTone));
  EXPECT_EQ(Stored(), FilesOf(lines));

  // The field opens with the present year and "+2" is added behind it, so the sum is stored. An
  // emptied field stores 0.
  Press(Key::kF4, {"+2", Key::kEnter});
  lines[0].year += 2;
  EXPECT_EQ(Stored(), FilesOf(lines));
  Press(CharKey('1'), {Key::kBackspace, Key::kEnter});
  lines[0].year = 0;
  EXPECT_EQ(Stored(), FilesOf(lines));
}

TEST_F(Editing, TheChooserShowsCountsAndTakesAnotherEntry) {
  Open({{"DATABASE.TBL", MainTableBytes({{.file = SampleIdentity(1), .picture = 2}})},
        {"PICTURES.TBL", LinkFileBytes(64, {{12, "One", SampleScreen(1)},
                                            {1, "Two", SampleScreen(2)},
                                            {0, "Three", SampleScreen(3)}})}});
  const TableFiles before = Stored();
  MoveTo(kScreen);
  // Taking the entry that is already linked, or leaving with Esc after moving, writes nothing and
  // sounds no tone.
  Press(Key::kF4, {Key::kEnter});
  Press(Key::kF4, {Key::kUp, 'x', Key::kEsc});
  EXPECT_EQ(Stored(), before);
  EXPECT_THAT(devices.tones, IsEmpty());

  // Runs while the chooser is open and stands on the third entry. The picture shown must follow
  // the bar before anything is chosen.
  const Step on_the_last = [&] {
    EXPECT_EQ(desk.ActiveWindow(), TestDesk::kLinkings);
    EXPECT_THAT(Row(TestDesk::kLinkings, 0), HasSubstr(" Picture:"));
    // The count and its asterisk fill six columns, so the names line up: "12*" is followed by
    // three blanks and "0*" by four.
    EXPECT_EQ(Row(TestDesk::kLinkings, 1), "12*   One");
    EXPECT_EQ(ColoursAt(TestDesk::kLinkings, {1, 3}),
              (InkAndPaper{PcColour::kLightRed, PcColour::kWhite}));
    EXPECT_TRUE(terminal.flash_map.IsMarked(desk.GetWindowExtent(TestDesk::kLinkings).At({1, 3})));
    EXPECT_TRUE(ShowsPicture(SampleScreen(3)));
  };
  Press(Key::kF4, {Key::kPageDown, on_the_last, Key::kEnter});
  EXPECT_EQ(disk.ReadFile("DATABASE.TBL"),
            MainTableBytes({{.file = SampleIdentity(1), .picture = 3}}));
  // The counts on the screen must follow the choice at once: "Two" drops from 1 to 0 and "Three"
  // rises from 0 to 1.
  EXPECT_EQ(Row(TestDesk::kLinkings, 2), "0*    Two");
  EXPECT_EQ(Row(TestDesk::kLinkings, 3), "1*    Three");
  EXPECT_EQ(ColoursAt(TestDesk::kLinkings, {1, 3}).paper, PcColour::kLightGrey);
  EXPECT_EQ(desk.ActiveWindow(), TestDesk::kDatabase);
  EXPECT_THAT(devices.tones, ElementsAre(kChosenTone));
}

TEST_F(Editing, WithoutALinkTheChooserStartsAtTheLastChoice) {
  config.database.show_linkings = false;
  lines = SampleCatalogue(12);
  // Adds records 13 and 14, which have a file but no names, so the chooser has no link to start
  // from.
  lines.resize(14, {SampleIdentity(99)});
  Open(FilesOf(lines), 13);
  MoveTo(kProgname);
  Press(Key::kF4, {Key::kEnd, Key::kUp, Key::kEnter});
  EXPECT_EQ(Row(TestDesk::kLinkings, 9), "Game 12");
  Press(Key::kDown);
  // Record 14 has no link either, and Enter at once takes "Game 11", the entry chosen for record
  // 13.
  Press(Key::kF4, {Key::kEnter});
  lines[12].progname = lines[13].progname = "Game 11";
  EXPECT_EQ(Stored(), FilesOf(lines));

  Open(FilesOf({{SampleIdentity(1)}}));
  MoveTo(kProgname);
  Press(Key::kF4);  // There is nothing to choose from.
}

TEST_F(Editing, ARenameReachesEveryRecordWithThatLink) {
  lines[0].progname = lines[1].progname = "\"Q\"";
  Open(FilesOf(lines));
  MoveTo(kProgname);
  // What is typed is appended to the old name. A lone quote is not accepted, and Esc drops the
  // second attempt.
  Press(Key::kF4, {Key::kAltF2, "\"", Key::kEnter, Key::kAltF2, "x", Key::kEsc,  // Neither counts.
                   Key::kAltF2, " II", Key::kEnter, Key::kEsc});
  lines[0].progname = lines[1].progname = "\"Q\" II";
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_THAT(Row(TestDesk::kDatabase, 4), HasSubstr("\"Q\" II"));
}

TEST_F(Editing, DeletingFreesTheRecordAndItsLinks) {
  // Both records now share all their names, so deleting one must lower the counts and leave the
  // names to the other.
  lines[1] = lines[0];
  Open(FilesOf(lines), 2);
  Press(Key::kDelete, {[&] { EXPECT_EQ(Message(), "Delete complete line (y/n) ?"); }, 'n'});
  EXPECT_EQ(Stored(), FilesOf(lines));

  Press(Key::kDelete, {'y'});
  lines[1] = {};
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_THAT(Row(TestDesk::kDatabase, 4), HasSubstr("-----"));

  // The record is free already. Clearing it again reports failure but sounds no refusal.
  EXPECT_FALSE(ClearCurrentRecord(*database));
  MoveTo(kRemark);
  Press(Key::kEnter);  // A free record is not edited.
  EXPECT_THAT(devices.tones, IsEmpty());
}

TEST_F(Editing, NothingChangesWhileEitherTableOfALinkIsReadOnly) {
  for (const std::string table : {"DATABASE.TBL", "PROGPATH.TBL"}) {
    dos.SetFaultHook(FailEvery(FileOperation::kWrite, table));  // For the probe alone.
    Open(FilesOf(lines));
    dos.SetFaultHook({});
    Type(kDirectory, "NEW");
    SetDirectoryLink(*database);
    Press(Key::kF4, {Key::kDown, Key::kEnter});
    // The typed name and the direct call are refused outright. The chooser still opens and accepts
    // an entry, hence the third tone, and the refusal follows when that is to be stored.
    EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone, kRefusalTone, kChosenTone, kRefusalTone));
    if (table == "DATABASE.TBL") {
      EXPECT_FALSE(ClearCurrentRecord(*database));
    }
    EXPECT_EQ(Stored(), FilesOf(lines));
  }
}

TEST_F(Editing, KeepsWhatAnotherProgramWritesMeanwhile) {
  Open(FilesOf(lines));
  lines[0].remark = "Theirs";
  lines[0].author = "Author 2";
  MoveTo(kAuthor);
  // The other program writes after the first letter. By then both the remark and the author's link
  // differ from what the field was opened on, so the record must be read again before it is
  // stored. The counts go from 2 and 1 to 1 and 2, based on the other program's tables.
  Press(CharKey('A'), {[&] { Store(FilesOf(lines)); }, "uthor 3", Key::kEnter});
  EXPECT_EQ(ReadCurrentRecord(*database).value().remark, "Theirs");
  EXPECT_EQ(disk.ReadFile("AUTHORS.TBL"), LinkFileBytes(32, {{1, "Author 2"}, {2, "Author 3"}}));
}

TEST_F(Editing, RefusesToActOnWhatAnotherProgramHasReplaced) {
  // The same files in reverse order, so record 1 now belongs to another file.
  const TableFiles others = FilesOf({lines[2], lines[1], lines[0]});
  // Runs after the dialog has opened but before it is confirmed. The confirmation was meant for
  // the earlier file, so it must be refused and the window drawn anew.
  const Step replace = [&] { Store(others); };
  for (const auto& [key, then] : std::vector<std::pair<Key, Script>>{
           {Key::kDelete, {replace, 'y'}},
           {CharKey('x'), {replace, Key::kEnter}},
           {Key::kF4, {replace, Key::kEnter, Key::kEsc}},
           {Key::kF4, {Key::kAltF2, replace, "x", Key::kEnter, Key::kEsc}},
       }) {
    Open(FilesOf(lines));
    MoveTo(kProgname);
    Press(key, then);
    EXPECT_EQ(Stored(), others);
    EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone));
    EXPECT_THAT(Row(TestDesk::kDatabase, 3), HasSubstr("Game 3"));
  }
}

TEST_F(Editing, GoesToTheRecordsDirectoryIfItCanBeEntered) {
  // The one directory that exists. Record 2 names a directory that is missing and record 3 names
  // none, so both calls in the loop fail and leave the current directory alone.
  disk.MakeDirectory("SHELF1");
  lines[2].directory = "";
  Open(FilesOf(lines));
  EXPECT_TRUE(GotoRecordDirectory(*database).value().directory_changed);
  const RecordFileLocation again = GotoRecordDirectory(*database).value();
  EXPECT_FALSE(again.directory_changed);
  EXPECT_EQ(again.file_name, "GAME1.Z80");

  for (const Key key : {Key::kDown, Key::kDown}) {
    Press(key);
    EXPECT_FALSE(GotoRecordDirectory(*database));
    EXPECT_EQ(dos.CurrentDirectory(), "D:\\SHELF1");
  }
  // Record 3 is current now and receives the directory entered for record 1.
  SetDirectoryLink(*database);
  lines[2].directory = "D:\\SHELF1";
  EXPECT_EQ(Stored(), FilesOf(lines));
}

}  // namespace
}  // namespace mor
