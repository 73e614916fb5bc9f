/*
 * Computes within a symmetric limit that stands for infinity. SetFormulaRange also derives the
 * limit's reciprocal and logarithm; products, quotients and powers compare logarithms with the
 * latter to detect an overflow before computing. Results that pass go through ClampToRange, which
 * turns tiny ones into 0.
 */
#include "calculator/guarded_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace mor {
namespace {

double LogOfMagnitude(Real x) { return std::log(Abs(x).Value()); }

}  // namespace

Real FlushBelowTolerance(Real x) { return Abs(x) <= LogicTolerance ? 0 : x; }

Real IntegerPart(Real x) { return Real(std::trunc(x.Value())); }

Real FractionalPart(Real x) { return x - IntegerPart(x); }

std::optional<int> RoundedWithin(Real x, int min, int max) {
  if (x < min || x > max) return std::nullopt;
  return static_cast<int>(std::lround(x.Value()));
}

void FormulaRange::SetFormulaRange(Real limit) {
  limit_ = limit;
  inverse_limit_ = 1 / limit;
  log_limit_ = Real(LogOfMagnitude(limit));
}

Real FormulaRange::ClampToRange(Real x) const {
  return FlushBelowRange(std::clamp(x, -limit_, limit_));
}

Real FormulaRange::FlushBelowRange(Real x) const { return Abs(x) <= inverse_limit_ ? 0 : x; }

std::optional<Real> FormulaRange::GuardedAdd(Real x, Real y) const {
  // Infinity plus itself stays infinite instead of failing as 2E30 would; opposite infinities add
  // up to 0.
  if (IsInfinite(x) && x == y) return x;
  const Real sum = x + y;
  if (Abs(sum) > limit_) return std::nullopt;
  return ClampToRange(sum);
}

std::optional<Real> FormulaRange::GuardedMultiply(Real x, Real y) const {
  // Comes first because 0 has no finite logarithm. It also makes 0 times infinity 0.
  if (x == 0 || y == 0) return 0;
  if (IsInfinite(x) || IsInfinite(y)) return RealSign(x) * RealSign(y) * limit_;
  if (ReachesLimit(LogOfMagnitude(x) + LogOfMagnitude(y))) return std::nullopt;
  return ClampToRange(x * y);
}

std::optional<Real> FormulaRange::GuardedDivide(Real x, Real y) const {
  if (y == 0) return std::nullopt;
  // Covers infinity divided by infinity, which gives 1 or -1.
  if (Abs(x) == Abs(y)) return RealSign(x) * RealSign(y);
  if (x == 0 || IsInfinite(y)) return 0;
  if (ReachesLimit(LogOfMagnitude(x) - LogOfMagnitude(y))) return std::nullopt;
  return ClampToRange(x / y);
}

std::optional<Real> FormulaRange::GuardedPower(Real x, Real y) const {
  if (y == limit_) return std::nullopt;
  if (y == -limit_ || (x == 0 && y > 0)) return 0;
  if (x == 0 || (x < 0 && FractionalPart(y) != 0)) return std::nullopt;
  // The absolute value refuses tiny results too: at a limit of 1E30, 10 to the power -40 fails
  // like 10 to the power 40.
  if (ReachesLimit(std::abs(LogOfMagnitude(x) * y.Value()))) return std::nullopt;
  return ClampToRange(Real(std::pow(x.Value(), y.Value())));
}

}  // namespace mor
