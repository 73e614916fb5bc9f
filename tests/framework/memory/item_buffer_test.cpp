/*
 * Packs items of varying length into a fixed block of memory, each behind a header that joins its
 * length and a tag. Items are numbered from 1, and changing one moves those behind it. The tests
 * count bytes closely, because a buffer either refuses or truncates what does not fit, depending
 * on its options.
 */
#include "framework/memory/item_buffer.h"

#include <gmock/gmock.h>

#include <vector>

namespace mor {
namespace {

using testing::ElementsAre;

std::vector<std::string> ItemsOf(const ItemBuffer& buffer) {
  std::vector<std::string> items;
  for (int n = 1; n <= ItemBufferCount(buffer); ++n) items.push_back(ItemBufferGet(buffer, n));
  return items;
}

TEST(ItemBuffer, HeadersHoldTheLengthBelowTheTag) {
  Bytes memory(5, 0xFF);
  ItemBuffer narrow(memory, {.length_bits = 5});
  ItemBufferAppend(narrow, AsBytes("ab"), 3);
  // Five length bits put the tag above them: 3 << 5 | 2 = 0x62.
  EXPECT_THAT(memory, ElementsAre(0x62, 'a', 'b', 0, 0));
  EXPECT_EQ(ItemBufferLocate(narrow, 1).value().tag, 3);

  WideItemBuffer wide(memory);
  WideItemBufferAppend(wide, AsBytes("ab"), 200);
  // The header now has two bytes, low byte first, with the tag in the high one.
  EXPECT_THAT(memory, ElementsAre(2, 200, 'a', 'b', 0));
  EXPECT_EQ(WideItemBufferLocate(wide, 1).value().tag, 200);
  // The one byte left cannot hold a header, not even for an empty item.
  EXPECT_FALSE(WideItemBufferAppend(wide, {}));
}

TEST(ItemBuffer, TheLengthBitsMustFitTheHeader) {
  Bytes memory(400);
  ItemBuffer unusable(memory, {.length_bits = 9});
  EXPECT_FALSE(unusable.Usable());
  EXPECT_FALSE(ItemBufferAppend(unusable, {}));

  // All 16 bits serve the length, which leaves none for a tag.
  WideItemBuffer wide(memory, {.length_bits = 16});
  ASSERT_TRUE(WideItemBufferAppend(wide, Bytes(300)));
  EXPECT_EQ(WideItemBufferLocate(wide, 1).value().data.size(), 300U);
}

TEST(ItemBuffer, RefusesWhatDoesNotFitAndKeepsTheOldItem) {
  Bytes memory(10);
  ItemBuffer buffer(memory);
  EXPECT_TRUE(ItemBufferAppend(buffer, AsBytes("abcd")));
  // "abcd" takes 5 of the 10 bytes with its header, and this would need 6.
  EXPECT_FALSE(ItemBufferAppend(buffer, AsBytes("efghi")));
  EXPECT_TRUE(ItemBufferAppend(buffer, AsBytes("j")));
  // Three bytes are free, and the next header would take one of them.
  EXPECT_EQ(ItemBufferRoom(buffer), 2);
  EXPECT_FALSE(ItemBufferPut(buffer, 1, AsBytes("12345678")));
  EXPECT_FALSE(ItemBufferPut(buffer, 3, AsBytes("k")));
  EXPECT_FALSE(ItemBufferInsert(buffer, 3, AsBytes("k")));
  EXPECT_THAT(ItemsOf(buffer), ElementsAre("abcd", "j"));

  // 8 bytes and the 2 of "j" fill the memory exactly. Then there is no room at all, which differs
  // from room for an empty item.
  EXPECT_TRUE(ItemBufferPut(buffer, 1, AsBytes("1234567")));
  EXPECT_THAT(ItemsOf(buffer), ElementsAre("1234567", "j"));
  EXPECT_EQ(ItemBufferRoom(buffer), std::nullopt);
}

TEST(ItemBuffer, TruncatesToTheHeaderAndToTheRoom) {
  Bytes memory(7);
  // Two length bits allow 3 characters. "abc" takes 4 bytes, so 3 remain for a header and "fg".
  // Here a number past the end appends, but 0 is still refused.
  ItemBuffer buffer(memory, {.length_bits = 2, .overflow = ItemOverflow::kTruncate});
  EXPECT_FALSE(ItemBufferPut(buffer, 0, AsBytes("a")));
  EXPECT_TRUE(ItemBufferAppend(buffer, AsBytes("abcde")));
  EXPECT_TRUE(ItemBufferPut(buffer, 6, AsBytes("fgh")));
  EXPECT_FALSE(ItemBufferAppend(buffer, {}));
  EXPECT_THAT(ItemsOf(buffer), ElementsAre("abc", "fg"));
}

TEST(ItemBuffer, ItemsMoveToMakeAndCloseGaps) {
  Bytes memory(40);
  ItemBuffer buffer(memory);
  for (const char* text : {"one", "", "three"}) ItemBufferAppend(buffer, AsBytes(text));
  ItemBufferInsert(buffer, 2, AsBytes("new"));
  // The source lies in the same buffer and shifts by two bytes as item 1 grows from 3 to 5.
  ItemBufferPut(buffer, 1, ItemBufferLocate(buffer, 4).value().data);
  ItemBufferPut(buffer, 4, AsBytes("last"));
  EXPECT_THAT(ItemsOf(buffer), ElementsAre("three", "new", "", "last"));

  // 0 and 5 match no item. 4 goes before 1, since a deletion renumbers the items behind it.
  for (const int n : {0, 5, 4, 1}) ItemBufferDelete(buffer, n);
  EXPECT_THAT(ItemsOf(buffer), ElementsAre("new", ""));
  EXPECT_EQ(ItemBufferFree(buffer), 35);
  EXPECT_FALSE(ItemBufferLocate(buffer, 3));
}

}  // namespace
}  // namespace mor
