#include "calculator/guarded_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace mor {
namespace {

constexpr Real kLimit = FormulaRange::Limit;

double LogOfMagnitude(Real x) { return std::log(Abs(x).Value()); }

bool ReachesLimit(double logarithm) { return Real(logarithm) >= FormulaRange::LogLimit; }

}  // namespace

Real ClampToRange(Real x) { return FlushBelowRange(std::clamp(x, -kLimit, kLimit)); }

Real FlushBelowRange(Real x) { return Abs(x) <= FormulaRange::InverseLimit ? 0 : x; }

Real FlushBelowTolerance(Real x) { return Abs(x) <= LogicTolerance ? 0 : x; }

Real IntegerPart(Real x) { return Real(std::trunc(x.Value())); }

Real FractionalPart(Real x) { return x - IntegerPart(x); }

std::optional<int> RoundedWithin(Real x, int min, int max) {
  if (x < min || x > max) return std::nullopt;
  return static_cast<int>(std::lround(x.Value()));
}

std::optional<Real> GuardedAdd(Real x, Real y) {
  if (IsInfinite(x) && x == y) return x;
  const Real sum = x + y;
  if (Abs(sum) > kLimit) return std::nullopt;
  return ClampToRange(sum);
}

std::optional<Real> GuardedSubtract(Real x, Real y) { return GuardedAdd(x, -y); }

std::optional<Real> GuardedMultiply(Real x, Real y) {
  if (x == 0 || y == 0) return 0;
  if (IsInfinite(x) || IsInfinite(y)) return RealSign(x) * RealSign(y) * kLimit;
  if (ReachesLimit(LogOfMagnitude(x) + LogOfMagnitude(y))) return std::nullopt;
  return ClampToRange(x * y);
}

std::optional<Real> GuardedDivide(Real x, Real y) {
  if (y == 0) return std::nullopt;
  if (Abs(x) == Abs(y)) return RealSign(x) * RealSign(y);
  if (x == 0 || IsInfinite(y)) return 0;
  if (ReachesLimit(LogOfMagnitude(x) - LogOfMagnitude(y))) return std::nullopt;
  return ClampToRange(x / y);
}

std::optional<Real> GuardedPower(Real x, Real y) {
  if (y == kLimit) return std::nullopt;
  if (y == -kLimit || (x == 0 && y > 0)) return 0;
  if (x == 0 || (x < 0 && FractionalPart(y) != 0)) return std::nullopt;
  if (ReachesLimit(std::abs(LogOfMagnitude(x) * y.Value()))) return std::nullopt;
  return ClampToRange(Real(std::pow(x.Value(), y.Value())));
}

}  // namespace mor
