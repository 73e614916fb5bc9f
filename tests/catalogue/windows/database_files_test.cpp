/*
 * Checks how files from a directory meet their catalogue records: looking them up, showing them,
 * adding them and saving their settings. An entry carries a record number that may be unknown or
 * out of date, so the tests often hand over a wrong one and expect it to be checked against the
 * file's identity. The options passed along show the outcome: they are replaced by a known file's
 * settings, and their modified flag is cleared once they agree with the record.
 */
#include "catalogue/windows/database_files.h"

#include "catalogue/catalogue_fixture.h"
#include "catalogue/windows/database_editing.h"
#include "framework/zx/screen_drawing.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DatabaseFiles : public CatalogueTest {
 protected:
  std::vector<CatalogueLine> lines = SampleCatalogue(3);
  // Starts out as modified, with settings unlike those of the records, so a test can tell whether
  // they were loaded, stored or left alone.
  OptionSet options{.header{1, 7}, .modified = true};
};

TEST_F(DatabaseFiles, AKnownFileBringsItsSettingsNameAndPicture) {
  lines[1].settings = {0, 5};
  Open(FilesOf(lines));
  FileEntry unknown{SampleIdentity(9)};
  // For an unknown file the user's own options stay, changes included. The entry remembers that
  // the search found nothing.
  EXPECT_FALSE(ShowFileDatabaseInfo(*database, &unknown, options).catalogued);
  EXPECT_EQ(unknown.record_number, kNotCatalogued);
  EXPECT_TRUE(options.modified);

  FileEntry entry{SampleIdentity(2)};
  const FileDatabaseInfo info = ShowFileDatabaseInfo(*database, &entry, options);
  EXPECT_TRUE(info.catalogued && info.picture_shown);
  EXPECT_EQ(info.prog_name, "Game 2");
  EXPECT_EQ(CurrentRecordNumber(*database), 2);
  EXPECT_EQ(options.header, lines[1].settings);
  EXPECT_EQ(options.text, "-x2");
  EXPECT_FALSE(options.modified);
  EXPECT_TRUE(ShowsPicture(SampleScreen(kPictureSeed + 2)));

  // Without an entry the settings return to their defaults.
  ShowFileDatabaseInfo(*database, nullptr, options);
  EXPECT_EQ(options.header, OptionSetHeader{});
}

TEST_F(DatabaseFiles, FindsAFileAnewWhoseRecordAnotherProgramHasMovedOrFreed) {
  lines[0].settings = {0, 5};
  Open(FilesOf({lines[2], lines[1], lines[0]}));  // As another program sorts it.
  // Record 1 was right until the order changed. The file is now in record 3, and the entry must be
  // corrected along with the settings.
  FileEntry moved{.identity = SampleIdentity(1), .record_number = 1};
  const FileDatabaseInfo info = ShowFileDatabaseInfo(*database, &moved, options);
  EXPECT_EQ(moved.record_number, 3);
  EXPECT_EQ(info.prog_name, "Game 1");
  EXPECT_EQ(options.header, lines[0].settings);
  EXPECT_EQ(CurrentRecordNumber(*database), 3);

  options.modified = true;
  for (const int gone : {2, 4}) {  // Reused, and past the end.
    FileEntry entry{.identity = SampleIdentity(9), .record_number = gone};
    EXPECT_FALSE(ShowFileDatabaseInfo(*database, &entry, options).catalogued);
    EXPECT_EQ(entry.record_number, kNotCatalogued);
  }
  EXPECT_TRUE(options.modified);
  // A search that fails does not move the window away from the record found before.
  EXPECT_EQ(CurrentRecordNumber(*database), 3);
}

TEST_F(DatabaseFiles, AThumbnailNeedsNoWindowAndALostPictureIsNotClaimed) {
  TableFiles files = FilesOf(lines);
  // Room for exactly one record of 64 bytes and its screen of 6912, so the second picture is gone.
  files["PICTURES.TBL"].resize(64 + 6912);
  Store(files);
  LinkTable pictures(context, LinkKind::kPictures, Desk::kNoWindow);
  // All the other tables stay null, so a look-up has to manage without them.
  LinkTables tables{};
  tables[LinkKind::kPictures] = &pictures;
  DatabaseWindow unseen(context, tables, Desk::kNoWindow, 0);
  // A copy of the screen as it is now, with just the first thumbnail drawn on it. The final
  // comparison thus also shows that the lost picture drew nothing.
  Graphics expected = terminal.graphics;
  DrawScreenScaled(expected, SpectrumScreen(SampleScreen(kPictureSeed + 1)), {128, 24});

  FileEntry first{SampleIdentity(1)};
  FileEntry second{SampleIdentity(2)};
  EXPECT_TRUE(ShowFileDatabaseInfo(unseen, &first, options, Point{128, 24}).picture_shown);
  EXPECT_FALSE(ShowFileDatabaseInfo(unseen, &second, options, Point{0, 24}).picture_shown);
  EXPECT_EQ(CurrentRecordNumber(unseen), 2);
  EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), expected.Pixels()));
}

TEST_F(DatabaseFiles, MarkingLeavesUnknownFilesOpenAndAPageLookUpSettlesThem) {
  disk.WriteText("NEW.Z80", "new");
  disk.WriteText("OLD.Z80", "old");
  // Takes the identity from the file on disk, so that a full look-up can match record 3.
  lines[2].file = IdentityOnDisk(dos, "OLD.Z80");
  Open(FilesOf(lines));
  FileEntries entries = ScanDirectory(dos, config);
  SortFileEntries(entries, false);
  // Put in front after sorting, so the three positions checked are GAME2, NEW and OLD. It brings
  // its full identity with it and has no file on the disk.
  entries.insert(entries.begin(), std::make_shared<FileEntry>(FileEntry{SampleIdentity(2)}));
  const auto numbers = [&] {
    return std::array{entries[0]->record_number, entries[1]->record_number,
                      entries[2]->record_number};
  };

  // OLD.Z80 does have a record, but marking cannot tell yet. "Not looked up" must therefore not be
  // read as "not catalogued"; the look-up below decides between the two.
  MarkKnownFiles(*database, entries);
  EXPECT_THAT(numbers(), ElementsAre(2, kNotLookedUp, kNotLookedUp));
  LookUpFileEntries(*database, entries);
  EXPECT_THAT(numbers(), ElementsAre(2, kNotCatalogued, 3));
}

TEST_F(DatabaseFiles, AddsAFileOnceWithItsSettingsAndDirectory) {
  Open(FilesOf(lines));
  FileEntry entry{SampleIdentity(9)};
  CatalogueLoadedFile(*database, &entry, options);
  // The new record takes the settings from the options and the current directory as its link. The
  // other names stay empty.
  lines.push_back({.file = entry.identity, .directory = "D:\\", .settings{1, 7}});
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_EQ(entry.record_number, 4);
  EXPECT_FALSE(options.modified);
  EXPECT_THAT(Row(TestDesk::kDatabase, 6), testing::HasSubstr("GAME9.Z80"));
  EXPECT_THAT(devices.tones, IsEmpty());

  // Leaves record 4, so that the return to it can be seen.
  Press(Key::kHome);
  // The entry claims that the file is unknown. The table is searched all the same, so no second
  // record appears; the window goes to the existing one and a refusal sounds.
  FileEntry unaware{.identity = SampleIdentity(9), .record_number = kNotCatalogued};
  CatalogueLoadedFile(*database, &unaware, options);
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_EQ(CurrentRecordNumber(*database), 4);
  EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone));
}

TEST_F(DatabaseFiles, SetsNoDirectoryOnARecordThatIsNotTheLoadedFiles) {
  Open(FilesOf(lines));
  // Without an entry nothing is added and no tone sounds: the single refusal expected below
  // belongs to the failed write.
  CatalogueLoadedFile(*database, nullptr, options);

  FileEntry entry{SampleIdentity(9)};
  dos.SetFaultHook(FailEvery(FileOperation::kWrite, "DATABASE.TBL"));
  CatalogueLoadedFile(*database, &entry, options);
  // As no record was added, the directory must not go to whichever record is current, and the
  // options still count as unsaved.
  EXPECT_EQ(Stored(), FilesOf(lines));
  EXPECT_EQ(entry.record_number, kNotCatalogued);
  EXPECT_TRUE(options.modified);
  EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone));

  dos.SetFaultHook({});
  entry.record_number = 2;  // It was, until another program gave that record to another file.
  CatalogueLoadedFile(*database, &entry, options);
  lines.push_back({.file = entry.identity, .directory = "D:\\", .settings{1, 7}});
  EXPECT_EQ(Stored(), FilesOf(lines));
}

TEST_F(DatabaseFiles, StoresSettingsOnlyInTheFilesOwnRecord) {
  TableFiles files = FilesOf(lines);
  // Must survive the storing of settings, which may change nothing but the settings' own bytes.
  files["DATABASE.TBL"][256 + 200] = 0x55;  // A reserved byte.
  Open(files);
  // Record 2 belongs to GAME2, so the settings of another file must not be written there.
  const FileEntry displaced{.identity = SampleIdentity(9), .record_number = 2};
  StoreFileSettings(*database, &displaced, options);
  EXPECT_EQ(Stored(), files);

  const FileEntry entry{.identity = SampleIdentity(2), .record_number = 2};
  dos.SetFaultHook(FailEvery(FileOperation::kWrite));
  StoreFileSettings(*database, &entry, options);
  EXPECT_THAT(devices.tones, ElementsAre(kRefusalTone));

  dos.SetFaultHook({});
  StoreFileSettings(*database, &entry, options);
  // The settings lie 116 bytes into a record, for record 2 at 256 + 116 = 372.
  std::ranges::copy(options.header, &files["DATABASE.TBL"][256 + 116]);
  EXPECT_EQ(Stored(), files);
  EXPECT_FALSE(options.modified);
}

}  // namespace
}  // namespace mor
