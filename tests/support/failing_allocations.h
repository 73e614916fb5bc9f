#pragma once

#include <cstddef>

namespace mor {

// While one of these lives, the chosen calls of operator new on its thread find no memory:
//
//   const auto shortage = FailingAllocations::OfAtLeast(49152);
//
// Assertions allocate too, so let a guard that fails small sizes end before checking results.
class [[nodiscard]] FailingAllocations {
 public:
  static FailingAllocations Nth(int n);  // Only that one, counted from 1.
  static FailingAllocations All();
  static FailingAllocations OfAtLeast(std::size_t size);
  static FailingAllocations OfExactly(std::size_t size);

  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
  ~FailingAllocations();

  // How many have failed so far.
  int Failures() const { return failures_; }

  // For operator new: whether the newest guard makes this allocation fail.
  static bool Refuses(std::size_t size);

 private:
  static constexpr int kEvery = 0;

  FailingAllocations(std::size_t min_size, std::size_t max_size, int nth);

  std::size_t min_size_;
  std::size_t max_size_;
  int nth_;
  int seen_ = 0;
  int failures_ = 0;
  FailingAllocations* outer_;
};

}  // namespace mor
