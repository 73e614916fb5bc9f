/*
 * Sets, clears, toggles and tests single bits in a byte array, where bit n has the mask 0x80 >> n
 * % 8 in byte n / 8.
 */
#include "framework/memory/bits.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(Bits, CountFromTheTopBitOfTheFirstByte) {
  Bytes bits = {0x00, 0x01};
  SetBit(bits, 0);
  SetBit(bits, 9);
  SetBit(bits, 9);
  ToggleBit(bits, 7);
  ClearBit(bits, 15);
  ClearBit(bits, 14);
  EXPECT_EQ(bits, (Bytes{0x81, 0x40}));
  EXPECT_TRUE(TestBit(bits, 9));
  EXPECT_FALSE(TestBit(bits, 8));
}

TEST(Bits, NumbersOutsideTheArrayAddressNothing) {
  Bytes bits = {0xFF, 0xFF};
  // In C++ -1 / 8 is 0, so a check of the byte index alone would let -1 through.
  for (const int n : {-1, -8, 16}) {
    EXPECT_FALSE(TestBit(bits, n));
    ToggleBit(bits, n);
    SetBit(bits, n);
  }
  EXPECT_EQ(bits, (Bytes{0xFF, 0xFF}));
}

}  // namespace
}  // namespace mor
