/*
 * Checks byte comparisons whose difference lies in the last place, and additions to a 16-bit word
 * that pass either end.
 */
#include "framework/memory/byte_tools.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(ByteTools, ComparisonsReachTheLastByte) {
  EXPECT_TRUE(AllBytesEqual(Bytes{0, 0, 0}, 0));
  EXPECT_FALSE(AllBytesEqual(Bytes{0, 0, 1}, 0));
  EXPECT_TRUE(SameBytes(Bytes{1, 2}, Bytes{1, 2}));
  EXPECT_FALSE(SameBytes(Bytes{1, 2}, Bytes{1, 3}));
}

TEST(ByteTools, AWordWrapsRoundBothWays) {
  std::uint16_t word = 65535;
  // 65535 + 3 = 65538, less 65536 is 2.
  AddToWord(word, 3);
  EXPECT_EQ(word, 2);
  AddToWord(word, -4);
  EXPECT_EQ(word, 65534);
}

}  // namespace
}  // namespace mor
