#include "calculator/numeric_functions.h"

#include <cmath>
#include <cstdint>

#include "calculator/guarded_arithmetic.h"

namespace mor {
namespace {

constexpr Real kLimit = FormulaRange::Limit;
constexpr int kLargestFactorial = 28;
constexpr std::uint32_t kRandomMultiplier = 134775813;

Real Clamped(double value) { return ClampToRange(Real(value)); }

Outcome Logarithm(Real x, double log_of_base) {
  if (x == kLimit) return x;
  if (x <= 0) return Saturation();
  return Clamped(std::log(x.Value()) / log_of_base);
}

// From 0 up to, but not including, 1.
Real DrawRandom(std::uint32_t& seed) {
  seed = seed * kRandomMultiplier + 1;
  return Real(seed * 0x1p-32);
}

}  // namespace

Outcome HandleInt(Real x) { return IntegerPart(x); }
Outcome HandleFrac(Real x) { return FractionalPart(x); }
Outcome HandleAbs(Real x) { return Abs(x); }
Outcome HandleSgn(Real x) { return RealSign(x); }
Outcome HandleNeg(Real x) { return -x; }
Outcome HandleNot(Real x) { return !IsTrue(x); }

Outcome HandleNotB(Real x) {
  const std::optional<int> word = RoundedWord(x);
  if (!word) return FormulaCode::kBinaryRange;
  return 0xFFFF - *word;
}

Outcome HandleRcp(Real x) {
  if (x == 0) return Saturation{FormulaCode::kDivisionByZero};
  return ClampToRange(1 / x);
}

Outcome HandleSqu(Real x) { return OrSaturate(GuardedMultiply(x, x)); }

Outcome HandleSqr(Real x) {
  if (x == kLimit) return x;
  if (x < 0) return Saturation();
  return Clamped(std::sqrt(x.Value()));
}

Outcome HandleCur(Real x) {
  if (IsInfinite(x)) return x;
  const std::optional<Real> root = GuardedPower(Abs(x), Real(1.0 / 3));
  if (!root) return Saturation();
  return RealSign(x) * *root;
}

Outcome HandleExp(Real x) {
  if (x >= FormulaRange::LogLimit) return Saturation();
  if (x <= -FormulaRange::LogLimit) return 0;
  return Clamped(std::exp(x.Value()));
}

Outcome HandleTen(Real x) { return OrSaturate(GuardedPower(10, x)); }
Outcome HandleLn(Real x) { return Logarithm(x, 1); }
Outcome HandleLog(Real x) { return Logarithm(x, std::numbers::ln10); }

Outcome HandleFact(Real x) {
  const std::optional<int> n = RoundedWithin(x, 0, kLargestFactorial);
  if (!n || FractionalPart(x) != 0) return Saturation();
  double product = 1;
  for (int factor = 2; factor <= *n; ++factor) product *= factor;
  return Real(product);
}

Outcome HandleRad(Real x) { return IsInfinite(x) ? x : Clamped(x.Value() * kPi.Value() / 180); }
Outcome HandleSin(Real x) { return Clamped(std::sin(x.Value())); }
Outcome HandleCos(Real x) { return Clamped(std::cos(x.Value())); }

// No real lies so near a pole that its tangent leaves the range.
Outcome HandleTan(Real x) { return Clamped(std::tan(x.Value())); }

Outcome HandleAsn(Real x) {
  if (Abs(x) > 1) return Saturation();
  return Clamped(std::asin(x.Value()));
}

Outcome HandleAcs(Real x) {
  if (Abs(x) > 1) return Saturation();
  return Clamped(std::acos(x.Value()));
}

Outcome HandleAtn(Real x) { return Clamped(std::atan(x.Value())); }

Outcome HandleRnd(const OperatorCall& call) {
  const Real* const x = OperandAs<Real>(call.operands[0]);
  if (x == nullptr) return FormulaCode::kIllegalArgument;
  const std::optional<Real> drawn = GuardedMultiply(*x, DrawRandom(call.state.random_seed));
  if (!drawn) return Saturation();
  return IntegerPart(*drawn);
}

}  // namespace mor
