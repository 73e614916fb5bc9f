/*
 * Replaces the global operator new and delete so that tests can make chosen allocations fail.
 * Guards form a stack for each thread, linked through outer_, and each allocation asks the newest
 * one in Refuses. What is not refused comes from malloc, so every form of delete has to use free.
 */
#include "support/failing_allocations.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace mor {
namespace {

thread_local FailingAllocations* newest_guard = nullptr;

void* AllocateOrNull(std::size_t size) {
  // malloc(0) may return null, which would look like a failure, so at least one byte is asked for.
  return FailingAllocations::Refuses(size) ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
}

void* AllocateOrThrow(std::size_t size) {
  void* const block = AllocateOrNull(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

// The size range is open, so every allocation counts. The guard registers its own address, which
// holds because these functions build it directly in the caller's variable.
FailingAllocations FailingAllocations::Nth(int n) { return {0, SIZE_MAX, n}; }
FailingAllocations FailingAllocations::All() { return OfAtLeast(0); }
FailingAllocations FailingAllocations::OfAtLeast(std::size_t size) {
  return {size, SIZE_MAX, kEvery};
}
FailingAllocations FailingAllocations::OfExactly(std::size_t size) { return {size, size, kEvery}; }

FailingAllocations::FailingAllocations(std::size_t min_size, std::size_t max_size, int nth)
    : min_size_(min_size),
      max_size_(max_size),
      nth_(nth),
      outer_(std::exchange(newest_guard, this)) {}

// Puts the previous guard back, so guards must end in the reverse order of their creation and on
// the same thread.
FailingAllocations::~FailingAllocations() { newest_guard = outer_; }

// Only the newest guard decides; an outer one neither refuses nor counts until the inner one ends.
bool FailingAllocations::Refuses(std::size_t size) {
  FailingAllocations* const guard = newest_guard;
  if (guard == nullptr || size < guard->min_size_ || size > guard->max_size_) return false;
  // Only allocations within the size range are counted. With nth_ = 3 two succeed, the third
  // fails, and later ones succeed again, as the count has moved past it.
  if (guard->nth_ != kEvery && ++guard->seen_ != guard->nth_) return false;
  ++guard->failures_;
  return true;
}

}  // namespace mor

// Every form is replaced, since AddressSanitizer's own would not pair with ours. It still watches
// the blocks, through malloc and free.
void* operator new(std::size_t size) { return mor::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return mor::AllocateOrThrow(size); }
// The nothrow forms must report a shortage with null, as an exception leaving a noexcept function
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return mor::AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return mor::AllocateOrNull(size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
// Called when a constructor throws after a nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
