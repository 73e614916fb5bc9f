#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dos/bytes.h"

namespace mor {

// Reads the little-endian fields of a file format one after another. A field that reaches past the
// end reads as zeros and makes Ok() false, so a decoder checks once, when it is done.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, std::size_t position = 0) : bytes_(bytes) { Skip(position); }

  bool Ok() const { return ok_; }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

  // Empty when fewer than `count` bytes are left.
  ByteView Take(std::size_t count) {
    if (count > Remaining()) {
      ok_ = false;
      position_ = bytes_.size();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  void Skip(std::size_t count) { Take(count); }

  template <std::size_t Size>
  std::array<std::uint8_t, Size> Array() {
    std::array<std::uint8_t, Size> field{};
    std::ranges::copy(Take(Size), field.begin());
    return field;
  }

  std::uint8_t Byte() { return Array<1>()[0]; }

  std::uint16_t Word() {
    const auto [low, high] = Array<2>();
    return low | high << 8;
  }

  std::uint32_t Long() {
    const std::uint32_t low = Word();
    return low | std::uint32_t{Word()} << 16;
  }

  std::string Text(std::size_t length) { return std::string(AsText(Take(length))); }

  // A length byte and room for `capacity` characters; a length beyond the room is cut.
  std::string PrefixedText(std::size_t capacity) {
    const std::size_t length = Byte();
    return std::string(AsText(Take(capacity)).substr(0, length));
  }

 private:
  ByteView bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// Single fields at a known offset; 0 past the end.
inline std::uint8_t ByteAt(ByteView bytes, std::size_t offset) {
  return ByteReader(bytes, offset).Byte();
}
inline std::uint16_t WordAt(ByteView bytes, std::size_t offset) {
  return ByteReader(bytes, offset).Word();
}

}  // namespace mor
