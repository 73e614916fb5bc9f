#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/dos/bytes.h"

namespace mor {

// Runs `work`; false when it ran out of memory.
template <typename Work>
bool TryAllocating(Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Gives `block` a new T made from the arguments. Without memory: false, and `block` is untouched.
template <typename T, typename... Arguments>
bool TryGetMem(std::unique_ptr<T>& block, Arguments&&... arguments) {
  return TryAllocating([&] { block = std::make_unique<T>(std::forward<Arguments>(arguments)...); });
}

// The same for `size` zero bytes.
inline bool TryGetMem(Bytes& block, std::size_t size) {
  return size <= block.max_size() && TryAllocating([&] { block = Bytes(size); });
}

template <typename T>
void FreeAndNil(std::unique_ptr<T>& block) {
  block.reset();
}
inline void FreeAndNil(Bytes& block) { block = Bytes(); }

}  // namespace mor
