/*
 * Reads tables of zero-terminated entries packed into one text, up to an end marker that can be
 * chosen. Entries are counted from 1 and fetched by number, including numbers outside the table.
 */
#include "framework/memory/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mor {
namespace {

TEST(TextTable, ListsTheEntriesBeforeTheEndMarker) {
  // The marker also ends an entry that lacks its zero, as with TWO. With another marker, \3 is an
  // ordinary character.
  const struct {
    TextTable table;
    std::vector<std::string_view> entries;
  } cases[] = {
      {TextTable("ONE\0TWO\3hidden\0"), {"ONE", "TWO"}},
      {TextTable("ONE\0\3"), {"ONE"}},
      {TextTable("ONE\0\0TWO"), {"ONE", "", "TWO"}},
      {TextTable("\3"), {}},
      {TextTable("\0\3"), {""}},
      {TextTable("x\3y\0z\xFF", '\xFF'), {"x\3y", "z"}},
  };
  for (const auto& [table, entries] : cases) {
    const int count = TextTableCount(table);
    std::vector<std::string_view> found;
    for (int n = 1; n <= count; ++n) found.push_back(TextTableEntry(table, n));
    EXPECT_EQ(found, entries);
    // Number 0 is taken as 1.
    EXPECT_EQ(TextTableEntry(table, 0), TextTableEntry(table, 1));
    EXPECT_EQ(TextTableEntry(table, count + 1), "");
    EXPECT_EQ(TextTableEntry(table, count + 2), "");
  }
}

TEST(TextTable, ALongEntryIsCutOnlyWhenReadAsAString) {
  // The zero is added as a char, because a literal would end at it.
  const std::string run = std::string(300, 'x') + '\0' + "next";
  const TextTable table(run);
  EXPECT_EQ(TextTableEntry(table, 1).size(), 255U);
  // The length is not cut, and entry 2 is still found behind all 300 characters.
  EXPECT_EQ(TextTableEntryLength(table, 1), 300);
  EXPECT_EQ(TextTableEntry(table, 2), "next");
}

}  // namespace
}  // namespace mor
