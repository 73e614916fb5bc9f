#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/dos/bytes.h"

namespace mor {

// What becomes of an item that is longer than its header can say, or than the room that is left.
enum class ItemOverflow { kRefuse, kTruncate };

struct ItemFormat {
  int length_bits = 8;  // The header's low bits; those above them hold the tag.
  ItemOverflow overflow = ItemOverflow::kRefuse;
};

// An item where it lies in its buffer, valid until the buffer is changed.
struct BufferItem {
  MutableBytes data;
  int tag = 0;
};

// Items of any length, numbered from 1 and packed into the caller's memory, each behind a header
// byte. A refusal gives false and leaves the buffer as it was.
class ItemBuffer {
 public:
  explicit ItemBuffer(MutableBytes memory, ItemFormat format = {})
      : ItemBuffer(memory, format, 1) {}

  // A copy would share the memory, but not the count.
  ItemBuffer(const ItemBuffer&) = delete;
  ItemBuffer& operator=(const ItemBuffer&) = delete;

  // False when the header cannot hold the length bits. Such a buffer refuses every item.
  bool Usable() const { return length_mask_ != 0; }

  friend void ItemBufferClear(ItemBuffer& buffer);
  friend int ItemBufferCount(const ItemBuffer& buffer);
  friend int ItemBufferFree(const ItemBuffer& buffer);
  friend std::optional<int> ItemBufferRoom(const ItemBuffer& buffer);
  friend std::optional<BufferItem> ItemBufferLocate(const ItemBuffer& buffer, int n);
  friend bool ItemBufferAppend(ItemBuffer& buffer, ByteView data, int tag);
  friend bool ItemBufferInsert(ItemBuffer& buffer, int n, ByteView data, int tag);
  friend bool ItemBufferPut(ItemBuffer& buffer, int n, ByteView data, int tag);
  friend void ItemBufferDelete(ItemBuffer& buffer, int n);

 protected:
  ItemBuffer(MutableBytes memory, ItemFormat format, std::size_t header_size);

 private:
  bool Holds(int n) const { return n >= 1 && n <= count_; }
  std::size_t OffsetOf(int n) const;
  BufferItem ItemAt(std::size_t offset) const;
  std::optional<std::size_t> StoredLength(std::size_t length, std::size_t room) const;

  MutableBytes memory_;
  ItemFormat format_;
  std::size_t header_size_;
  std::size_t length_mask_ = 0;
  std::size_t used_ = 0;
  int count_ = 0;
};

// Also zeroes the memory.
void ItemBufferClear(ItemBuffer& buffer);
int ItemBufferCount(const ItemBuffer& buffer);

// The bytes not in use.
int ItemBufferFree(const ItemBuffer& buffer);

// The longest data for which there is room; nothing when not even a header fits.
std::optional<int> ItemBufferRoom(const ItemBuffer& buffer);

std::optional<BufferItem> ItemBufferLocate(const ItemBuffer& buffer, int n);

// The data as text; empty when there is no item n.
std::string ItemBufferGet(const ItemBuffer& buffer, int n);

bool ItemBufferAppend(ItemBuffer& buffer, ByteView data, int tag = 0);

// In front of item n, which must exist.
bool ItemBufferInsert(ItemBuffer& buffer, int n, ByteView data, int tag = 0);

// Replaces item n. A truncating buffer appends when n lies past the end.
bool ItemBufferPut(ItemBuffer& buffer, int n, ByteView data, int tag = 0);

void ItemBufferDelete(ItemBuffer& buffer, int n);

// The same with a little-endian word for a header.
class WideItemBuffer : public ItemBuffer {
 public:
  explicit WideItemBuffer(MutableBytes memory, ItemFormat format = {})
      : ItemBuffer(memory, format, 2) {}
};

inline void WideItemBufferClear(WideItemBuffer& buffer) { ItemBufferClear(buffer); }
inline int WideItemBufferCount(const WideItemBuffer& buffer) { return ItemBufferCount(buffer); }
inline bool WideItemBufferAppend(WideItemBuffer& buffer, ByteView data, int tag = 0) {
  return ItemBufferAppend(buffer, data, tag);
}
inline std::optional<BufferItem> WideItemBufferLocate(const WideItemBuffer& buffer, int n) {
  return ItemBufferLocate(buffer, n);
}

}  // namespace mor
