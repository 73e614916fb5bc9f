#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/dos/bytes.h"

namespace mor {

// The counterpart of ByteReader: lays little-endian fields one behind another.
class ByteWriter {
 public:
  ByteWriter& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  ByteWriter& Word(std::uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
  ByteWriter& Long(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }

  ByteWriter& Append(ByteView bytes) {
    std::ranges::copy(bytes, std::back_inserter(bytes_));
    return *this;
  }
  ByteWriter& Text(std::string_view text) { return Append(AsBytes(text)); }

  ByteWriter& Zeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
  }

  // A length byte and room for `capacity` characters; a longer text is cut.
  ByteWriter& PrefixedText(std::string_view text, std::size_t capacity) {
    text = text.substr(0, capacity);
    return Byte(text.size()).Text(text).Zeros(capacity - text.size());
  }

  std::size_t Size() const { return bytes_.size(); }
  Bytes Finish() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace mor
