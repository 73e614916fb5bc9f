#pragma once

#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace mor {

// The 6-byte real: 40 significant bits, and magnitudes from about 2.9E-39 to 1.7E38, or 0. It is
// never infinite, undefined or a negative zero. Compute with Value(), and round once at the end.
class Real {
 public:
  static constexpr std::size_t kSize = 6;
  static constexpr int kFractionBits = 39;
  static constexpr double kSmallest = 0x1p-128;
  static constexpr double kLargest = 0x1.fffffffffep126;

  constexpr Real() = default;

  template <std::integral Whole>
  constexpr Real(Whole value) : Real(static_cast<double>(value)) {}

  // The nearest real. What is too large gives the largest one; too small or undefined gives 0.
  constexpr explicit Real(double value) {
    if (value > kLargest || value < -kLargest) {
      value_ = value > 0 ? kLargest : -kLargest;
    } else if (const std::optional<double> rounded = RoundedInRange(value)) {
      value_ = *rounded;
    }
  }

  // The nearest real; nothing for what is too large, too small or undefined.
  static constexpr std::optional<Real> Checked(double value) {
    if (!RoundedInRange(value)) return std::nullopt;
    return Real(value);
  }

  // Byte 0 is the binary exponent plus 129, or 0 for the value 0. Bytes 1 to 5 are the fraction
  // behind an implied 1, least significant byte first, with the sign in the top bit.
  static Real FromBytes(std::span<const std::uint8_t, kSize> bytes);
  std::array<std::uint8_t, kSize> ToBytes() const;

  constexpr double Value() const { return value_; }

  friend constexpr bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend constexpr auto operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }

  friend constexpr Real operator-(Real a) { return Real(-a.value_); }
  friend constexpr Real operator+(Real a, Real b) { return Real(a.value_ + b.value_); }
  friend constexpr Real operator-(Real a, Real b) { return Real(a.value_ - b.value_); }
  friend constexpr Real operator*(Real a, Real b) { return Real(a.value_ * b.value_); }
  friend constexpr Real operator/(Real a, Real b) { return Real(a.value_ / b.value_); }

 private:
  // Rounds a tie to even. A carry out of the fraction raises the exponent, as it should.
  static constexpr std::optional<double> RoundedInRange(double value) {
    if (value == 0) return 0.0;
    if (value != value) return std::nullopt;
    constexpr std::uint64_t kUnit = std::uint64_t{1} << (52 - kFractionBits);
    const auto bits = std::bit_cast<std::uint64_t>(value < 0 ? -value : value);
    const std::uint64_t half = (bits & kUnit) != 0 ? kUnit / 2 : kUnit / 2 - 1;
    const auto magnitude = std::bit_cast<double>((bits + half) & ~(kUnit - 1));
    if (magnitude < kSmallest || magnitude > kLargest) return std::nullopt;
    return value < 0 ? -magnitude : magnitude;
  }

  double value_ = 0;
};

constexpr Real Abs(Real real) { return real.Value() < 0 ? -real : real; }
constexpr void SwapReal(Real& a, Real& b) { std::swap(a, b); }

}  // namespace mor
