#pragma once

#include <numbers>
#include <optional>

#include "framework/text/real.h"

namespace mor {

// Formulas compute within +Limit and -Limit, which stand for infinity. The rest of a real's own
// range is headroom.
struct FormulaRange {
  static constexpr Real Limit{1E30};
  static constexpr Real InverseLimit = 1 / Limit;
  static constexpr Real LogLimit{30 * std::numbers::ln10};
};

// Logic and comparisons take a magnitude up to this as 0.
inline constexpr Real LogicTolerance{1E-12};

inline constexpr Real kPi{std::numbers::pi};

constexpr int RealSign(Real x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }
constexpr bool IsInfinite(Real x) { return Abs(x) == FormulaRange::Limit; }

Real ClampToRange(Real x);  // Flushes too.
Real FlushBelowRange(Real x);
Real FlushBelowTolerance(Real x);

inline bool IsTrue(Real x) { return FlushBelowTolerance(x) != 0; }

// Both keep the sign.
Real IntegerPart(Real x);
Real FractionalPart(Real x);

// Halves are rounded away from zero. Nothing when x, before rounding, lies outside min..max.
std::optional<int> RoundedWithin(Real x, int min, int max);
inline std::optional<int> RoundedWord(Real x) { return RoundedWithin(x, 0, 0xFFFF); }

// Nothing for an overflow, a division by zero, or a power that is undefined or below the range.
std::optional<Real> GuardedAdd(Real x, Real y);
std::optional<Real> GuardedSubtract(Real x, Real y);
std::optional<Real> GuardedMultiply(Real x, Real y);
std::optional<Real> GuardedDivide(Real x, Real y);
std::optional<Real> GuardedPower(Real x, Real y);

}  // namespace mor
