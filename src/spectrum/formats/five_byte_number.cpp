/*
 * Turns the Spectrum's five-byte numbers into text or a Real. Both public functions get the value
 * from ValueOf, which takes a zero first byte as the mark of a small integer and any other as an
 * exponent. They differ on malformed bytes: one gives nothing, the other 0.
 */
#include "spectrum/formats/five_byte_number.h"

#include <cmath>
#include <cstdint>

#include "framework/memory/byte_reader.h"
#include "framework/text/number_text.h"

namespace mor {
namespace {

constexpr int kExponentBias = 128;
constexpr int kDecimals = 10;

// The powers of two between 1E-30 and 1E30.
constexpr int kLargestPower = 99;
constexpr double kHuge = 1E30;

std::optional<double> SmallInteger(ByteView bytes) {
  // Starts behind the zero byte. The sign 0xFF with the word 65535 gives 65535 - 65536 = -1.
  ByteReader in(bytes, 1);
  const std::uint8_t sign = in.Byte();
  const int word = in.Word();
  if (in.Byte() != 0 || (sign != 0 && sign != 0xFF)) return std::nullopt;
  return sign == 0 ? word : word - 65536;
}

// The mantissa is a binary fraction, high byte first, whose leading 1 has given way to the sign.
double FloatingPoint(ByteView bytes) {
  constexpr std::uint32_t kSignBit = 0x80000000;
  std::uint32_t mantissa = 0;
  for (const std::uint8_t byte : bytes.subspan(1, 4)) mantissa = mantissa << 8 | byte;
  // The sign bit is set again as the leading 1, and the extra 32 makes the 32-bit integer a
  // fraction. The bytes 0x81, 0, 0, 0, 0 give 2^31 * 2^(129 - 128 - 32) = 1.
  const double magnitude = std::ldexp(mantissa | kSignBit, bytes[0] - kExponentBias - 32);
  return (mantissa & kSignBit) != 0 ? -magnitude : magnitude;
}

std::optional<double> ValueOf(ByteView bytes) {
  if (bytes.size() < kFiveByteNumberSize) return std::nullopt;
  return bytes[0] == 0 ? SmallInteger(bytes) : FloatingPoint(bytes);
}

}  // namespace

std::optional<std::string> FiveByteNumberText(ByteView bytes) {
  const std::optional<double> value = ValueOf(bytes);
  if (!value) return std::nullopt;
  return RealToShortText(Real(*value), 0, kDecimals);
}

Real FiveByteToReal(ByteView bytes) {
  const double value = ValueOf(bytes).value_or(0);
  int power = 0;
  // Gives the power for a fraction from 0.5 up to 1, so a power above 99 means a magnitude of at
  // least 2^99, about 6.3E29. Zero has the power 0 and passes through unchanged.
  std::frexp(value, &power);
  if (power > kLargestPower) return Real(std::copysign(kHuge, value));
  return power < -kLargestPower ? Real() : Real(value);
}

}  // namespace mor
