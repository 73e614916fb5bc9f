/*
 * Converts a real to and from its six bytes. Both ways treat the significand as a 40-bit whole
 * number and shift by arithmetic, so the byte order of the machine does not matter.
 */
#include "framework/text/real.h"

#include <cmath>

namespace mor {
namespace {

constexpr int kExponentBias = 129;

// Read as a whole number, the significand has its implied 1 where the bytes keep the sign.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << Real::kFractionBits;

}  // namespace

Real Real::FromBytes(std::span<const std::uint8_t, kSize> bytes) {
  if (bytes[0] == 0) return {};
  std::uint64_t bits = 0;
  for (std::size_t i = kSize - 1; i >= 1; --i) bits = bits << 8 | bytes[i];
  const double magnitude =
      std::ldexp(static_cast<double>(bits | kTopBit), bytes[0] - kExponentBias - kFractionBits);
  return Real((bits & kTopBit) != 0 ? -magnitude : magnitude);
}

std::array<std::uint8_t, Real::kSize> Real::ToBytes() const {
  if (value_ == 0) return {};
  const int exponent = std::ilogb(value_);
  auto bits = static_cast<std::uint64_t>(std::ldexp(std::abs(value_), kFractionBits - exponent));
  // For a negative value the implied 1 stays and serves as the sign: -1.0 becomes 129, 0, 0, 0, 0,
  // 128.
  if (value_ > 0) bits &= ~kTopBit;
  std::array<std::uint8_t, kSize> bytes{static_cast<std::uint8_t>(exponent + kExponentBias)};
  for (std::size_t i = 1; i < kSize; ++i, bits >>= 8) bytes[i] = bits & 0xFF;
  return bytes;
}

}  // namespace mor
