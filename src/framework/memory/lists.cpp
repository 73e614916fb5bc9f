/*
 * Stores strings and byte blocks in the record lists as copies, so the caller's data may go away
 * afterwards. To add a record, it first makes the copy and then moves it into the list. Either
 * step can run out of memory, and the list then keeps the records it had.
 */
#include "framework/memory/lists.h"

#include "framework/memory/string_bound.h"

namespace mor {
namespace {

std::optional<Bytes> TryCopy(ByteView data) {
  Bytes copy;
  if (!TryGetMem(copy, data.size())) return std::nullopt;
  std::ranges::copy(data, copy.begin());
  return copy;
}

}  // namespace

bool StringListAdd(StringList& list, std::string_view text) {
  std::string copy;
  return TryAllocating([&] { copy = text.substr(0, kMaxString); }) &&
         RecordListAdd(list, std::move(copy));
}

std::string StringListGet(const StringList& list, int n) {
  const std::string* text = RecordListItem(list, n);
  return text != nullptr ? *text : std::string();
}

bool BlockListAdd(BlockList& list, ByteView data) {
  std::optional<Bytes> block = TryCopy(data);
  return block && RecordListAdd(list, std::move(*block));
}

bool BlockListInsert(BlockList& list, ByteView data) {
  std::optional<Bytes> block = TryCopy(data);
  return block && RecordListInsert(list, std::move(*block));
}

bool BlockListPut(BlockList& list, int n, ByteView data) {
  Bytes* const stored = BlockListItem(list, n);
  if (stored == nullptr) return true;
  // Equal sizes need no new memory, so this way cannot fail, and the block's bytes stay where they
  // are.
  if (stored->size() == data.size()) {
    std::ranges::copy(data, stored->begin());
    return true;
  }
  // The old block stays until its replacement exists.
  std::optional<Bytes> block = TryCopy(data);
  if (block) *stored = std::move(*block);
  return block.has_value();
}

std::optional<MutableBytes> BlockListAddZeroed(BlockList& list, std::size_t size) {
  Bytes block;
  if (!TryGetMem(block, size) || !RecordListAdd(list, std::move(block))) return std::nullopt;
  // Adding appends, so the count is now the new block's number.
  return *BlockListItem(list, BlockListCount(list));
}

}  // namespace mor
