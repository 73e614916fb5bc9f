/*
 * Exercises lists that count from 1 and carry a cursor, first with plain records, then with
 * strings and byte blocks built on the same idea. Adding puts the cursor on the new record, and
 * inserting and deleting work from there. Wrong numbers are harmless, and a shortage of memory
 * must leave both contents and cursor alone.
 */
#include "framework/memory/lists.h"

#include <gmock/gmock.h>

#include <functional>

#include "support/failing_allocations.h"

namespace mor {
namespace {

using testing::ElementsAre;

RecordList<int> ListUpTo(int last) {
  RecordList<int> list;
  for (int n = 1; n <= last; ++n) RecordListAdd(list, n);
  return list;
}

TEST(RecordList, CountsBeyondSixteenBits) {
  const RecordList<int> list = ListUpTo(70000);
  EXPECT_EQ(RecordListCount(list), 70000);
  // Cut to 16 bits, 65537 would be 1 and would fetch the first record.
  EXPECT_EQ(*RecordListItem(list, 65537), 65537);
}

TEST(RecordList, NumbersOutsideTheListChangeNothing) {
  RecordList<int> list = ListUpTo(3);
  // The cursor is set away from the end, so that a stray move would be noticed.
  RecordListSeek(list, 2);
  for (const int n : {-1, 0, 4}) {
    EXPECT_EQ(RecordListItem(list, n), nullptr);
    RecordListPut(list, n, 9);
    EXPECT_FALSE(RecordListExchange(list, n, 2));
  }
  EXPECT_THAT(list, ElementsAre(1, 2, 3));
  EXPECT_EQ(RecordListCursor(list), 2);
}

TEST(RecordList, ReplacesAndExchangesByNumber) {
  RecordList<int> list = ListUpTo(3);
  RecordListPut(list, 2, 9);
  EXPECT_TRUE(RecordListExchange(list, 3, 1));
  EXPECT_TRUE(RecordListExchange(list, 2, 2));
  EXPECT_THAT(list, ElementsAre(3, 9, 1));
}

TEST(RecordList, InsertsAndDeletesAtTheCursor) {
  RecordList<int> list = ListUpTo(3);
  // A number too high goes to the last record. Each insertion lands before the cursor and becomes
  // current, so 7 comes before 8.
  RecordListSeek(list, 1000);
  RecordListInsert(list, 8);
  RecordListInsert(list, 7);
  EXPECT_THAT(list, ElementsAre(1, 2, 7, 8, 3));

  RecordListSeek(list, 0);
  RecordListDeleteCurrent(list);
  RecordListDeleteCurrent(list);  // The cursor has gone to the last record.
  EXPECT_THAT(list, ElementsAre(2, 7, 8));

  while (RecordListDeleteLast(list)) continue;
  // In an empty list the cursor can only be 0. Deleting then does nothing, and inserting creates
  // the first record.
  RecordListSeek(list, 1);
  RecordListDeleteCurrent(list);
  EXPECT_EQ(RecordListCursor(list), 0);
  RecordListInsert(list, 5);
  EXPECT_THAT(list, ElementsAre(5));
}

TEST(StringList, HoldsStringsOfBoundedLength) {
  StringList list;
  StringListAdd(list, std::string(300, 'x'));
  EXPECT_EQ(StringListGet(list, 1), std::string(255, 'x'));
  EXPECT_EQ(StringListGet(list, 2), "");
}

TEST(BlockList, BlocksChangeTheirSize) {
  BlockList list;
  BlockListAdd(list, Bytes{1, 2, 3});
  // The result gives access to the stored block, so the 7 written here ends up in the list.
  BlockListAddZeroed(list, 2).value()[1] = 7;
  BlockListInsert(list, Bytes{5});
  EXPECT_TRUE(BlockListPut(list, 1, Bytes{4, 3, 2, 1}));
  EXPECT_TRUE(BlockListPut(list, 2, Bytes{6}));
  // No record 9 exists, so nothing is stored, yet the result is true: false is kept for a shortage
  // of memory.
  EXPECT_TRUE(BlockListPut(list, 9, Bytes{9}));
  EXPECT_THAT(list, ElementsAre(Bytes{4, 3, 2, 1}, Bytes{6}, Bytes{0, 7}));
}

TEST(BlockList, StaysAsItWasWhicheverAllocationFails) {
  const Bytes data = {7, 8};
  const std::function<bool(BlockList&)> operations[] = {
      [&](BlockList& list) { return BlockListAdd(list, data); },
      [&](BlockList& list) { return BlockListInsert(list, data); },
      [&](BlockList& list) { return BlockListPut(list, 1, data); },
      [&](BlockList& list) { return BlockListAddZeroed(list, 2).has_value(); },
  };
  for (const auto& operation : operations) {
    BlockList list;
    BlockListAdd(list, Bytes{1});
    const auto succeeds_without_allocation = [&](int n) {
      // The named object keeps the shortage in force until the operation has returned.
      const auto shortage = FailingAllocations::Nth(n);
      return operation(list);
    };
    int n = 1;
    // Fails the first allocation, then the second and so on, until the operation needs fewer than
    // n and succeeds. The same list serves all attempts, so damage from one would show in the
    // next.
    for (; !succeeds_without_allocation(n); ++n) {
      EXPECT_THAT(list, ElementsAre(Bytes{1}));
      EXPECT_EQ(RecordListCursor(list), 1);
    }
    // Proves that at least one attempt really failed.
    EXPECT_GT(n, 1);
  }
}

}  // namespace
}  // namespace mor
