#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos/bytes.h"

// Bit arrays. Bit 0 is the most significant bit of the first byte, an order that DATABASE.TBL
// relies on. A number outside the array addresses nothing.

namespace mor {

constexpr bool HasBitNumber(ByteView bits, int n) {
  return n >= 0 && static_cast<std::size_t>(n / 8) < bits.size();
}

constexpr std::uint8_t MaskOfBit(int n) { return 0x80 >> (n % 8); }

constexpr bool TestBit(ByteView bits, int n) {
  return HasBitNumber(bits, n) && (bits[n / 8] & MaskOfBit(n)) != 0;
}

constexpr void ToggleBit(MutableBytes bits, int n) {
  if (HasBitNumber(bits, n)) bits[n / 8] ^= MaskOfBit(n);
}

constexpr void PutBit(MutableBytes bits, int n, bool value) {
  if (TestBit(bits, n) != value) ToggleBit(bits, n);
}

constexpr void SetBit(MutableBytes bits, int n) { PutBit(bits, n, true); }
constexpr void ClearBit(MutableBytes bits, int n) { PutBit(bits, n, false); }

}  // namespace mor
