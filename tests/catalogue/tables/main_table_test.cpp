/*
 * Covers the catalogue's main table, from the bytes of a single 256-byte record up to opening,
 * adding and searching. The record tests go through the decoder and encoder alone. The fixture's
 * tests put a whole table on the scratch disk, sometimes behind the back of a table that is
 * already open, and check that the disk's present contents are what counts.
 */
#include "catalogue/tables/main_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/builders/catalogue_builder.h"
#include "support/test_disk.h"

namespace mor {
namespace {

class MainTableTest : public testing::Test {
 protected:
  MainTable Open(const std::vector<StoredRecord>& records) {
    disk.WriteFile("DATABASE.TBL", MainTableBytes(records));
    return {dos, config};
  }

  TestDisk disk;
  Dos dos{disk.Process()};
  ConfigValues config;
};

TEST(DatabaseRecord, KeepsEveryFieldInItsPlace) {
  // Each link has a number of its own, so two fields that changed places would show, and encoding
  // the record again must give back the same bytes.
  const Bytes bytes = MainTableBytes({{.file = SampleIdentity(1),
                                       .progname = 0x101,
                                       .progtype = 0x202,
                                       .producer = 0x303,
                                       .author = 0x404,
                                       .language = 0x505,
                                       .directory = 0x606,
                                       .special = 0x707,
                                       .picture = 0x808,
                                       .remark = std::string(80, 'r'),
                                       .year = 2100,
                                       .settings{1, 2, 3}}});
  const DatabaseRecord record = DecodeDatabaseRecord(bytes);
  EXPECT_EQ(record.identity, SampleIdentity(1));
  EXPECT_THAT(record.links,
              testing::ElementsAre(0x101, 0x202, 0x303, 0x404, 0x505, 0x606, 0x707, 0x808));
  EXPECT_EQ(record.year, 2100);
  EXPECT_EQ(EncodeDatabaseRecord(record), bytes);
}

TEST(DatabaseRecord, BoundsWhatADamagedRecordSays) {
  // With every byte 0xFF the stored lengths say 255, but the name is held to 12 characters and the
  // remark to 80. A year out of range reads as none.
  const DatabaseRecord record = DecodeDatabaseRecord(Bytes(256, 0xFF));
  EXPECT_EQ(record.identity.name.size(), 12U);
  EXPECT_EQ(record.remark.size(), 80U);
  EXPECT_EQ(record.year, kNoYear);
}

TEST_F(MainTableTest, IsCreatedUnlessAccessIsDeniedOrItHasNoName) {
  config.database.access_denied = true;
  EXPECT_FALSE(MainTable(dos, config).IsOpen());
  // Replaces the whole group, which also puts access_denied back to its default, so the empty path
  // is the one cause of this refusal.
  config.database = {.mainfile_path = ""};
  EXPECT_FALSE(MainTable(dos, config).IsOpen());
  EXPECT_FALSE(disk.Exists("DATABASE.TBL"));

  config.database = {};
  EXPECT_TRUE(MainTable(dos, config).IsWritable());
  EXPECT_EQ(disk.ReadFile("DATABASE.TBL"), Bytes());
}

TEST_F(MainTableTest, IsReadOnlyWhenTheProbeCannotWrite) {
  dos.SetFaultHook(FailEvery(FileOperation::kWrite));
  MainTable table = Open({{SampleIdentity(1)}});
  // Writing works again from here on. The refusals below therefore come from what the table learnt
  // when it was opened.
  dos.SetFaultHook({});
  EXPECT_TRUE(table.ReadRecord(1));
  EXPECT_FALSE(table.WriteRecord(1, {}));
  EXPECT_FALSE(table.AddRecord({SampleIdentity(2)}));
}

TEST_F(MainTableTest, AddsIntoTheFirstFreeRecordAndThenOverATornTail) {
  MainTable table = Open({});
  disk.MakeDirectory("SUB");
  // The open table must still reach its file after the current directory has changed.
  dos.ChangeDirectory("SUB");
  Bytes grown = MainTableBytes({{SampleIdentity(1)}, {}, {SampleIdentity(3)}, {SampleIdentity(9)}});
  // Leaves 924 of 1024 bytes, which is three whole records and a torn fourth.
  grown.resize(grown.size() - 100);
  disk.WriteFile("DATABASE.TBL", grown);

  EXPECT_FALSE(table.ReadRecord(4));
  EXPECT_FALSE(table.WriteRecord(4, {}));
  EXPECT_FALSE(table.WriteRecord(0, {}));
  // Record 2 is empty and is filled first. With no free record left, the next one goes to number
  // 4, over the torn bytes.
  EXPECT_EQ(table.AddRecord({SampleIdentity(2)}), 2);
  EXPECT_EQ(table.AddRecord({SampleIdentity(4)}), 4);
  EXPECT_EQ(table.RecordCount(), 4);
  EXPECT_EQ(
      disk.ReadFile("DATABASE.TBL"),
      MainTableBytes(
          {{SampleIdentity(1)}, {SampleIdentity(2)}, {SampleIdentity(3)}, {SampleIdentity(4)}}));
}

TEST_F(MainTableTest, MatchesOnTheWholeIdentityAndTakesTheLowestRecord) {
  const FileIdentity file = SampleIdentity(1);
  std::vector<StoredRecord> records(1100, {file});  // More than one read holds.
  // The first five records each differ from the wanted file in a single field, so record 6 is the
  // first full match, and the many equal ones after it must not replace it.
  records[0].file.kind.tape_layout = TapeLayout::kWarajevo;
  records[1].file.name = "GAME1.Z8";
  ++records[2].file.size;
  ++records[3].file.time;
  ++records[4].file.checksum.xor_sum;
  records[1099].file = SampleIdentity(2);
  Bytes bytes = MainTableBytes(records);
  bytes[5 * 256 + 13] = 'x';  // Behind the name's end, where an earlier name may have left it.
  disk.WriteFile("DATABASE.TBL", bytes);

  FileEntry first{file};
  FileEntry last{SampleIdentity(2)};
  FileEntry unknown{SampleIdentity(3)};
  // One call serves several entries, given here in another order than their records. An entry
  // without a match is left as it was, not marked as missing.
  MainTable(dos, config).MatchEntries(std::array{&unknown, &last, &first});
  EXPECT_EQ(first.record_number, 6);
  EXPECT_EQ(last.record_number, 1100);
  EXPECT_EQ(unknown.record_number, kNotLookedUp);
}

}  // namespace
}  // namespace mor
