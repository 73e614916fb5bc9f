/*
 * Simulates memory shortages to show that a failed request reports false and leaves its target as
 * it was, while a successful one delivers zeroed memory.
 */
#include "framework/memory/guarded.h"

#include <gtest/gtest.h>

#include <array>

#include "support/failing_allocations.h"

namespace mor {
namespace {

TEST(GuardedMemory, AShortageLeavesTheBlockUntouched) {
  using Page = std::array<std::uint8_t, 16384>;
  Bytes bytes = {1, 2};
  std::unique_ptr<Page> page;
  {
    const auto shortage = FailingAllocations::OfAtLeast(sizeof(Page));
    EXPECT_FALSE(TryGetMem(bytes, sizeof(Page) + 1));
    EXPECT_FALSE(TryGetMem(page));
    EXPECT_EQ(shortage.Failures(), 2);
  }
  // The simulated shortage has ended, but no vector can hold this many bytes.
  EXPECT_FALSE(TryGetMem(bytes, SIZE_MAX));
  EXPECT_EQ(bytes, (Bytes{1, 2}));
  EXPECT_EQ(page, nullptr);

  ASSERT_TRUE(TryGetMem(page));
  EXPECT_EQ(*page, Page{});
}

TEST(GuardedMemory, ABlockComesZeroedAndIsReallyGivenBack) {
  const auto shortage = FailingAllocations::OfExactly(5000);
  Bytes bytes = {1, 2};
  // The neighbouring sizes show that the allocator is asked for exactly the requested number of
  // bytes.
  EXPECT_FALSE(TryGetMem(bytes, 5000));
  ASSERT_TRUE(TryGetMem(bytes, 5001));
  EXPECT_EQ(bytes, Bytes(5001, 0));
  FreeAndNil(bytes);
  // Clearing alone would keep the storage, hence the look at the capacity.
  EXPECT_EQ(bytes.capacity(), 0U);
}

}  // namespace
}  // namespace mor
