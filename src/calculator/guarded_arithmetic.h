#pragma once

#include <numbers>
#include <optional>

#include "framework/text/real.h"

namespace mor {

// Formulas compute within +Limit and -Limit, which stand for infinity. The rest of a real's own
// range is headroom.
class FormulaRange {
 public:
  FormulaRange() { SetFormulaRange(Real(1E30)); }

  void SetFormulaRange(Real limit);  // Greater than 1.

  Real Limit() const { return limit_; }
  Real InverseLimit() const { return inverse_limit_; }
  Real LogLimit() const { return log_limit_; }
  bool IsInfinite(Real x) const { return Abs(x) == limit_; }

  Real ClampToRange(Real x) const;  // Flushes too.
  Real FlushBelowRange(Real x) const;

  // Nothing for an overflow, a division by zero, or a power that is undefined or below the range.
  std::optional<Real> GuardedAdd(Real x, Real y) const;
  std::optional<Real> GuardedSubtract(Real x, Real y) const { return GuardedAdd(x, -y); }
  std::optional<Real> GuardedMultiply(Real x, Real y) const;
  std::optional<Real> GuardedDivide(Real x, Real y) const;
  std::optional<Real> GuardedPower(Real x, Real y) const;

 private:
  bool ReachesLimit(double logarithm) const { return Real(logarithm) >= log_limit_; }

  Real limit_;
  Real inverse_limit_;
  Real log_limit_;
};

// Logic and comparisons take a magnitude up to this as 0.
inline constexpr Real LogicTolerance{1E-12};

inline constexpr Real kPi{std::numbers::pi};

constexpr int RealSign(Real x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

Real FlushBelowTolerance(Real x);

inline bool IsTrue(Real x) { return FlushBelowTolerance(x) != 0; }

// Both keep the sign.
Real IntegerPart(Real x);
Real FractionalPart(Real x);

// Halves are rounded away from zero. Nothing when x, before rounding, lies outside min..max.
std::optional<int> RoundedWithin(Real x, int min, int max);
inline std::optional<int> RoundedWord(Real x) { return RoundedWithin(x, 0, 0xFFFF); }

}  // namespace mor
