/*
 * Keeps a list of variable-length items packed without gaps in memory that the caller supplies.
 * Each item is a little-endian header, holding its length and a tag, followed by its data. Items
 * are numbered from 1 and found by walking the headers from the start, so every change must leave
 * the used bytes, the count and the headers in agreement. Insertion and replacement are built on
 * appending and deleting.
 */
#include "framework/memory/item_buffer.h"

#include <algorithm>

namespace mor {

ItemBuffer::ItemBuffer(MutableBytes memory, ItemFormat format, std::size_t header_size)
    : memory_(memory), format_(format), header_size_(header_size) {
  ItemBufferClear(*this);
  // The mask is set only for a length field that fits into the header.
  if (format.length_bits >= 1 && format.length_bits <= 8 * static_cast<int>(header_size)) {
    length_mask_ = (std::size_t{1} << format.length_bits) - 1;
  }
}

BufferItem ItemBuffer::ItemAt(std::size_t offset) const {
  std::size_t header = 0;
  for (std::size_t i = 0; i < header_size_; ++i) header |= memory_[offset + i] << (8 * i);
  // The low bits hold the length and the rest the tag: with 12 length bits, the bytes 05 30 form
  // 0x3005, which is length 5 and tag 3.
  return {.data = memory_.subspan(offset + header_size_, header & length_mask_),
          .tag = static_cast<int>(header >> format_.length_bits)};
}

std::size_t ItemBuffer::OffsetOf(int n) const {
  std::size_t offset = 0;
  // Each step relies on the header before it, so n must be the number of an existing item, or 1.
  for (; n > 1; --n) offset += header_size_ + ItemAt(offset).data.size();
  return offset;
}

// How much of the data is kept when `room` bytes are left for it and its header.
std::optional<std::size_t> ItemBuffer::StoredLength(std::size_t length, std::size_t room) const {
  if (!Usable() || room < header_size_) return std::nullopt;
  // Both the length field and the space limit the data: with a mask of 15, a 1-byte header and 10
  // bytes of room, 9 bytes fit.
  const std::size_t longest = std::min(length_mask_, room - header_size_);
  if (length > longest && format_.overflow == ItemOverflow::kRefuse) return std::nullopt;
  return std::min(length, longest);
}

void ItemBufferClear(ItemBuffer& buffer) {
  std::ranges::fill(buffer.memory_, 0);
  buffer.used_ = 0;
  buffer.count_ = 0;
}

int ItemBufferCount(const ItemBuffer& buffer) { return buffer.count_; }

int ItemBufferFree(const ItemBuffer& buffer) {
  return static_cast<int>(buffer.memory_.size() - buffer.used_);
}

std::optional<int> ItemBufferRoom(const ItemBuffer& buffer) {
  const int room = ItemBufferFree(buffer) - static_cast<int>(buffer.header_size_);
  if (room < 0) return std::nullopt;
  return room;
}

std::optional<BufferItem> ItemBufferLocate(const ItemBuffer& buffer, int n) {
  if (!buffer.Holds(n)) return std::nullopt;
  // The data is a view into the buffer, so a later insertion or deletion can change what it shows.
  return buffer.ItemAt(buffer.OffsetOf(n));
}

std::string ItemBufferGet(const ItemBuffer& buffer, int n) {
  const std::optional<BufferItem> item = ItemBufferLocate(buffer, n);
  return item ? std::string(AsText(item->data)) : std::string();
}

bool ItemBufferAppend(ItemBuffer& buffer, ByteView data, int tag) {
  const std::optional<std::size_t> length =
      buffer.StoredLength(data.size(), ItemBufferFree(buffer));
  if (!length) return false;

  const std::size_t header = *length | static_cast<std::size_t>(tag) << buffer.format_.length_bits;
  for (std::size_t i = 0; i < buffer.header_size_; ++i) {
    // Only the header's own bytes are written, so tag bits above them are lost.
    buffer.memory_[buffer.used_++] = header >> (8 * i) & 0xFF;
  }
  std::ranges::copy(data.first(*length), buffer.memory_.begin() + buffer.used_);
  buffer.used_ += *length;
  ++buffer.count_;
  return true;
}

bool ItemBufferInsert(ItemBuffer& buffer, int n, ByteView data, int tag) {
  const std::size_t old_end = buffer.used_;
  if (!buffer.Holds(n) || !ItemBufferAppend(buffer, data, tag)) return false;
  const auto start = buffer.memory_.begin();
  // The new item was appended last; the rotation brings it to place n and moves the old item n and
  // its followers up behind it.
  std::rotate(start + buffer.OffsetOf(n), start + old_end, start + buffer.used_);
  return true;
}

bool ItemBufferPut(ItemBuffer& buffer, int n, ByteView data, int tag) {
  const std::optional<BufferItem> old = ItemBufferLocate(buffer, n);
  if (!old) {
    // A number past the end appends, whatever its distance from the last item, and only in a
    // truncating buffer.
    return n > 0 && buffer.format_.overflow == ItemOverflow::kTruncate &&
           ItemBufferAppend(buffer, data, tag);
  }
  // The old item's bytes count as free, and the check comes before the deletion, so a refusal
  // leaves the old item in place.
  const std::size_t room = ItemBufferFree(buffer) + buffer.header_size_ + old->data.size();
  if (!buffer.StoredLength(data.size(), room)) return false;

  const std::string copy(AsText(data));  // The data may be part of an item that is about to move.
  ItemBufferDelete(buffer, n);
  // Once the last item is deleted, n no longer exists and the new data has to be appended.
  return buffer.Holds(n) ? ItemBufferInsert(buffer, n, AsBytes(copy), tag)
                         : ItemBufferAppend(buffer, AsBytes(copy), tag);
}

void ItemBufferDelete(ItemBuffer& buffer, int n) {
  if (!buffer.Holds(n)) return;
  const std::size_t offset = buffer.OffsetOf(n);
  const std::size_t size = buffer.header_size_ + buffer.ItemAt(offset).data.size();
  const auto start = buffer.memory_.begin();
  // Copying forwards is right for this overlap, since the target lies below the source. Bytes
  // behind the new end keep their old values.
  std::copy(start + offset + size, start + buffer.used_, start + offset);
  buffer.used_ -= size;
  --buffer.count_;
}

}  // namespace mor
