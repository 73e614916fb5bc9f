#include "framework/text/real.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mor {
namespace {

using RealBytes = std::array<std::uint8_t, Real::kSize>;

TEST(Real, HasTheSixByteLayout) {
  const struct {
    double value;
    RealBytes bytes;
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},
      {1, {129, 0, 0, 0, 0, 0}},
      {-2.5, {130, 0, 0, 0, 0, 0xA0}},
      {0.1, {125, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {Real::kSmallest, {1, 0, 0, 0, 0, 0}},
      {Real::kLargest, {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(Real(value).ToBytes(), bytes) << value;
    EXPECT_EQ(Real::FromBytes(bytes), Real(value)) << value;
  }
  EXPECT_EQ(Real::FromBytes(RealBytes{0, 1, 2, 3, 4, 0x85}), 0);
}

TEST(Real, RoundsToFortyBits) {
  const struct {
    double value, rounded;
  } cases[] = {
      {1E30, 9.999999999995347E29}, {-1E-12, -9.999999999994796E-13}, {0x1p40 + 1, 0x1p40},
      {0x1p40 + 3, 0x1p40 + 4},     {0x1p40 + 1.001, 0x1p40 + 2},     {7.999999999999998, 8},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Real(value).Value(), rounded);
}

TEST(Real, NeverLeavesItsRange) {
  const struct {
    double value, saturated;
  } cases[] = {
      {2E38, Real::kLargest},
      {0x1.ffffffffffp126, Real::kLargest},
      {-INFINITY, -Real::kLargest},
      {NAN, 0},
      {-2E-39, 0},
  };
  for (const auto& [value, saturated] : cases) {
    EXPECT_EQ(Real::Checked(value), std::nullopt) << value;
    EXPECT_EQ(Real(value).Value(), saturated) << value;
  }
  EXPECT_FALSE(std::signbit((-Real()).Value()));
}

}  // namespace
}  // namespace mor
