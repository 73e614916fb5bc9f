/*
 * Sorts the main table with F8 in the running program and compares the file byte for byte with the
 * order expected. SortBy goes to a column, confirms the question and lets a fault hook act on one
 * file while the sort is at work. InOrder builds the expected file from record numbers. The later
 * tests let the disk or the memory fail, or change the table in the middle of a sort, and expect
 * that no record is lost.
 */
#include "apps/dbmanager/table_sort.h"

#include <filesystem>
#include <utility>

#include "apps/dbmanager/index_fixture.h"
#include "support/failing_allocations.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTable[] = "DATABASE.TBL";

class TableSort : public IndexTest {
 protected:
  TableSort() {
    // Bytes decide the order: Zen, Zenith, then ocelot, as small letters follow capitals. \x8E
    // comes last only if characters are compared as unsigned.
    disk.WriteFile("PRODUCER.TBL",
                   LinkFileBytes(32, {{1, "ocelot"}, {1, "Zenith"}, {1, "Zen"}, {1, "\x8EON"}}));
    // Shortened to the width of their column, these two would change places.
    disk.WriteFile("PROGPATH.TBL", LinkFileBytes(80, {{2, "C:\\NEW\\SPECTRUM\\GAMES\\Z"},
                                                      {2, "C:\\OLD\\SPECTRUM\\GAMES\\A"}}));
    // The member is declared further down but already filled, since its initialiser runs before
    // this body.
    disk.WriteFile(kTable, table);
  }

  struct Fields {
    int size;
    DateTime time;
    std::uint16_t year;
    Link producer;
    Link directory;
  };

  static StoredRecord Record(const std::string& name, const Fields& fields) {
    return {.file = {.name = name, .size = fields.size, .time = PackTime(fields.time)},
            .producer = fields.producer,
            .directory = fields.directory,
            .year = fields.year};
  }

  // Every record has a mark of its own among the bytes that no program reads.
  static Bytes Table(const std::vector<StoredRecord>& records) {
    Bytes bytes = MainTableBytes(records);
    for (std::size_t number = 1; number <= records.size(); ++number) {
      // This is the last byte of the record. Only eight bits are kept, so in a long table the
      // marks repeat after 256 records.
      bytes[number * kDatabaseRecordSize - 1] = static_cast<std::uint8_t>(number);
    }
    return bytes;
  }

  // The table's records in another order, which is given by their numbers.
  Bytes InOrder(const std::vector<int>& numbers) const {
    // Starting from a full copy keeps bytes behind the last whole record where they are. The
    // numbers count from 1.
    Bytes bytes = table;
    auto to = bytes.begin();
    for (const int number : numbers) {
      to = std::copy_n(&table[(number - 1) * kDatabaseRecordSize], kDatabaseRecordSize, to);
    }
    return bytes;
  }

  Bytes ByName() const { return InOrder({4, 3, 6, 1, 5, 2}); }

  // `meanwhile` is how the disk treats a file during the sort.
  void SortBy(DatabaseColumn column, const FaultHook& meanwhile = {}, const char* file = kTable) {
    // The flag limits faults to the time between the answer y and the end of the sort, so that
    // starting and leaving the program are not disturbed.
    bool sorting = false;
    fault_hook = [&](FileOperation operation, const std::string& path) {
      return sorting && meanwhile && path.ends_with(file) && meanwhile(operation, path);
    };
    RunAndLeave({Repeated(static_cast<int>(column), {Key::kRight}),
                 {Key::kF8, [&] { sorting = true; }, 'y', [&] { sorting = false; }}});
    // The hook refers to variables of this call and must not outlive it.
    fault_hook = {};
  }

  // Shows whether a failed sort has left a temporary file behind.
  auto FileCount() const {
    return std::distance(std::filesystem::directory_iterator(disk.Path()), {});
  }

  // Record 4 is empty, 5 has no producer, and the directory link 9 of record 6 leads past the two
  // stored paths, so it sorts like a blank.
  Bytes table = Table({
      Record("CHESS.Z80", {49179, {1991, 12, 1}, 1990, 1, 2}),
      Record("ZOOM.Z80", {900, {1995, 2, 9}, kNoYear, 4, 1}),
      Record("ALIEN.Z80", {2'000'000'000, {1993, 7, 4}, 1985, 2, 2}),
      {},
      Record("MAZE.Z80", {6912, {1996, 1, 1}, 1990, kNoLink, 1}),
      Record("CHESS", {900, {1992, 7, 4}, 1982, 3, 9}),
  });
};

TEST_F(TableSort, OrdersWholeRecordsByWhatTheirColumnShows) {
  table.insert(table.end(), {1, 2, 3});  // The beginning of a record that was never finished.
  // Blanks come first and equal records keep their order. By year, record 2 has none and ties with
  // the empty 4, so it stays ahead; 1 and 5 share 1990. No record has a remark, so that column
  // changes nothing.
  const std::pair<DatabaseColumn, std::vector<int>> cases[] = {
      {DatabaseColumn::kNo, {4, 1, 2, 3, 5, 6}},
      {DatabaseColumn::kFile, {4, 3, 6, 1, 5, 2}},
      {DatabaseColumn::kRemark, {1, 2, 3, 4, 5, 6}},
      {DatabaseColumn::kProducer, {4, 5, 6, 3, 1, 2}},
      {DatabaseColumn::kYear, {2, 4, 6, 3, 1, 5}},
      {DatabaseColumn::kSize, {4, 2, 6, 5, 1, 3}},
      {DatabaseColumn::kDate, {4, 5, 2, 6, 3, 1}},  // The month comes first.
      {DatabaseColumn::kDirectory, {4, 6, 2, 5, 1, 3}},
  };
  for (const auto& [column, order] : cases) {
    disk.WriteFile(kTable, table);
    SortBy(column);
    EXPECT_EQ(disk.ReadFile(kTable), InOrder(order)) << "column " << static_cast<int>(column);
    EXPECT_THAT(TakeSignals(), IsEmpty());
  }
}

TEST_F(TableSort, KeepsTheOrderOfEqualRecordsInALongTable) {
  std::vector<StoredRecord> records;
  std::vector<int> order[3];
  for (int number = 1; number <= 1000; ++number) {
    // Scatters the sizes 0, 1 and 2 over the table: 7 gives 0, 1 gives 1, and 3 gives 9 % 7 = 2.
    const int group = number * number % 7 % 3;
    records.push_back(Record(std::to_string(number), {.size = group}));
    order[group].push_back(number);
  }
  for (const int group : {1, 2})
    order[0].insert(order[0].end(), order[group].begin(), order[group].end());
  table = Table(records);
  disk.WriteFile(kTable, table);

  SortBy(DatabaseColumn::kSize);
  EXPECT_TRUE(disk.ReadFile(kTable) == InOrder(order[0]));
}

TEST_F(TableSort, AsksFirstAndThenShowsTheNewOrderWithTheCursorInPlace) {
  const CellRect second_record{2, 6, 20, 1};
  RunAndLeave(
      {{Key::kRight, Key::kDown, Key::kF8, Sees("Really sort (y/n) ?"), 'n', Sees("F8-sort"),
        [this] { EXPECT_EQ(disk.ReadFile(kTable), table); }, Sees("ZOOM", second_record), Key::kF8,
        'y', Sees("ALIEN", second_record), Sees("F8-sort")}});
  EXPECT_EQ(ReadDialog().line_no, 2);
}

TEST_F(TableSort, LeavesAnEmptyOrReadOnlyTableAloneInSilence) {
  disk.WriteFile(kTable, {});
  SortBy(DatabaseColumn::kFile);
  EXPECT_THAT(disk.ReadFile(kTable), IsEmpty());
  EXPECT_THAT(TakeSignals(), IsEmpty());

  disk.WriteFile(kTable, table);
  Configure([](ConfigValues& config) { config.database.access_denied = true; });
  SortBy(DatabaseColumn::kFile);
  EXPECT_EQ(disk.ReadFile(kTable), table);
  EXPECT_THAT(TakeSignals(), IsEmpty());
}

TEST_F(TableSort, LeavesTheTableAsItWasWhereverTheDiskFails) {
  // A first run creates the files that the program itself leaves, so that they are in the count
  // before any sort.
  RunAndLeave({});
  const auto files = FileCount();
  // Round by round, one more operation on the table succeeds before one fails: with `working` at 2
  // it is the third. The loop ends once the rename has gone through, as the new table is then in
  // place.
  for (int working = 0;; ++working) {
    SCOPED_TRACE(working);
    int operations = 0;
    bool renamed = false;
    SortBy(DatabaseColumn::kFile, [&](FileOperation operation, const std::string&) {
      // After the rename the file rightly differs from the old table, so nothing more is compared
      // or made to fail.
      if (renamed) return false;
      EXPECT_EQ(disk.ReadFile(kTable), table) << "A kill at this point would do harm";
      const bool fails = operations++ == working;
      renamed = operation == FileOperation::kRename && !fails;
      return fails;
    });
    EXPECT_EQ(FileCount(), files);
    if (renamed) break;
    ASSERT_THAT(TakeSignals(), ElementsAre(Tone{500, 100}));
    ASSERT_EQ(disk.ReadFile(kTable), table);
  }
  EXPECT_THAT(TakeSignals(), IsEmpty());
  EXPECT_EQ(disk.ReadFile(kTable), ByName());
}

TEST_F(TableSort, FailsWhenTheLinkNamesCannotBeRead) {
  for (int working = 0;; ++working) {
    SCOPED_TRACE(working);
    int operations = 0;
    const auto fails_once = [&](FileOperation, const std::string&) {
      return operations++ == working;
    };
    SortBy(DatabaseColumn::kProducer, fails_once, "PRODUCER.TBL");
    // No failure tone means that the sort made fewer operations than `working` allows, so each of
    // them has had its turn to fail.
    if (TakeSignals() != std::vector{kSortFailureTone}) break;
    ASSERT_EQ(disk.ReadFile(kTable), table);
  }
  EXPECT_EQ(disk.ReadFile(kTable), InOrder({4, 5, 6, 3, 1, 2}));
}

TEST_F(TableSort, GivesWayToAnotherProgramThatWritesMeanwhile) {
  const Bytes added = Table({Named("NEW.Z80")});
  Bytes appended = table;
  appended.insert(appended.end(), added.begin(), added.end());
  Bytes reused = table;
  // Fills the empty record 4. The file keeps its length, so comparing sizes would not reveal this
  // change.
  std::ranges::copy(added, &reused[3 * kDatabaseRecordSize]);

  for (const Bytes& changed : {appended, reused}) {
    disk.WriteFile(kTable, table);
    SortBy(DatabaseColumn::kFile, [&](FileOperation operation, const std::string&) {
      // The other program writes at the moment of the sync, which itself succeeds. The sort
      // therefore has to notice the change and give up its own result.
      if (operation == FileOperation::kSync) disk.WriteFile(kTable, changed);
      return false;
    });
    EXPECT_EQ(disk.ReadFile(kTable), changed);
    EXPECT_THAT(TakeSignals(), ElementsAre(kSortFailureTone));
  }
}

TEST_F(TableSort, FailsWithoutMemoryForTheCopy) {
  Dos dos(disk.Process());
  const ConfigValues config;
  // An allocation of just the table's size fails, which is what a copy of the whole file takes.
  const auto shortage = FailingAllocations::OfExactly(table.size());
  EXPECT_FALSE(SortTableFile(dos, kTable, {DatabaseColumn::kFile, nullptr, config}));
}

}  // namespace
}  // namespace mor
