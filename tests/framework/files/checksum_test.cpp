/*
 * Compares the fast file checksum with a slow byte-by-byte model and with a sum worked out by
 * hand. The record doubles as a cache: a filled one spares the file, a failure empties it, and
 * force computes it anew. The XOR parity of a tape block is tested separately.
 */
#include "framework/files/checksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/test_disk.h"

namespace mor {
namespace {

// The checksum by its definition, one byte at a time.
ChecksumRecord SlowChecksum(const Bytes& bytes) {
  ChecksumRecord record;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A byte's weight is its distance to the end of its 4096-byte block. In a file of 5000 bytes,
    // byte 0 weighs 4096 and byte 4096 weighs 904.
    const std::size_t block_end = std::min(bytes.size(), (i / 4096 + 1) * 4096);
    const std::size_t product = (block_end - i) * bytes[i];
    record.byte_sum += bytes[i];
    record.running_xor ^= bytes[i];
    record.xor_sum += record.running_xor;
    // The high word is folded into the low one: 4096 * 255 = 15 * 65536 + 61440 adds 61440 ^ 15 =
    // 61455.
    record.product_sum += product % 65536 ^ product / 65536;
  }
  return record;
}

class Checksum : public testing::Test {
 protected:
  TestDisk disk;
  Dos dos{disk.Process()};
  ChecksumRecord record;
};

TEST_F(Checksum, HasItsTextAndItsSevenBytes) {
  ChecksumUpdate(AsBytes("abc"), record);
  // The sums are 97 + 98 + 99 = 0x126 and 3 * 97 + 2 * 98 + 99 = 0x24A. The running XOR goes 97,
  // 3, 96, which add up to 0xC4.
  EXPECT_EQ(ChecksumToHex(record), "0126024a6000c4");

  ByteWriter out;
  WriteChecksum(out, record);
  const Bytes stored = out.Finish();
  EXPECT_EQ(stored, (Bytes{0x26, 0x01, 0x4A, 0x02, 0x60, 0xC4, 0x00}));
  ByteReader in(stored);
  EXPECT_EQ(ReadChecksum(in), record);
}

TEST_F(Checksum, FollowsItsDefinitionAcrossWordsBlocksAndReads) {
  std::mt19937 random(1);
  // The sizes lie on and around the limits of 8, 4096 and 65536 bytes.
  for (const std::size_t size : {0, 1, 7, 8, 9, 4095, 4096, 5000, 65536, 65537, 131103}) {
    Bytes bytes(size);
    std::ranges::generate(bytes, std::ref(random));
    disk.WriteFile("GAME.Z80", bytes);
    EXPECT_TRUE(FileChecksum(dos, "GAME.Z80", record, /*force=*/true));
    EXPECT_EQ(ChecksumToHex(record), ChecksumToHex(SlowChecksum(bytes))) << size;
  }
}

TEST_F(Checksum, IsComputedOnlyOnce) {
  record.xor_sum = 0x100;
  EXPECT_TRUE(FileChecksum(dos, "MISSING.Z80", record));
  EXPECT_EQ(record, ChecksumRecord{.xor_sum = 0x100});
}

TEST_F(Checksum, StaysUncomputedAfterAnyFailure) {
  disk.WriteFile("GAME.Z80", Bytes(200'000, 7));
  for (const FaultHook& fault :
       {FailEvery(FileOperation::kOpen), FailAfter(FileOperation::kRead, 1),
        FailEvery(FileOperation::kClose)}) {
    dos.SetFaultHook(fault);
    // A filled record proves that the failure clears it.
    record.byte_sum = 1;
    EXPECT_FALSE(FileChecksum(dos, "GAME.Z80", record, /*force=*/true));
    EXPECT_EQ(record, ChecksumRecord{});
  }
}

TEST(BlockParity, IsTheXorOfAllBytesBeforeIt) {
  EXPECT_TRUE(TestBlockParity(Bytes{0xFF, 0x03, 0xFC}));
  EXPECT_FALSE(TestBlockParity(Bytes{0x00, 0x03, 0x04}));
}

}  // namespace
}  // namespace mor
