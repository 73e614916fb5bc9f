/*
 * Computes the functions of a single number. Handlers whose results could leave the formula range
 * take that range and either clamp the result or use its guarded operations. Arguments outside a
 * domain are mostly answered with a Saturation, while HandleNotB reports an error code. HandleRnd
 * alone needs the whole call, because it advances the seed kept in the shared state.
 */
#include "calculator/numeric_functions.h"

#include <cmath>
#include <cstdint>

#include "calculator/guarded_arithmetic.h"

namespace mor {
namespace {

// 28! is about 3E29 and still fits the default limit of 1E30; 29! is about 8.8E30.
constexpr int kLargestFactorial = 28;
constexpr std::uint32_t kRandomMultiplier = 134775813;

Real Clamped(const FormulaRange& range, double value) { return range.ClampToRange(Real(value)); }

Outcome Logarithm(const FormulaRange& range, Real x, double log_of_base) {
  if (x == range.Limit()) return x;
  if (x <= 0) return Saturation();
  return Clamped(range, std::log(x.Value()) / log_of_base);
}

// From 0 up to, but not including, 1.
Real DrawRandom(std::uint32_t& seed) {
  // Unsigned arithmetic wraps at 2 to the power 32, which keeps the seed in its 32 bits. The next
  // line scales it down, so 0x80000000 gives 0.5.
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
  // Subtracting from sixteen set bits never borrows, so it flips each bit: 5 becomes 65530.
  return 0xFFFF - *word;
}

Outcome HandleRcp(const FormulaRange& range, Real x) {
  if (x == 0) return Saturation{FormulaCode::kDivisionByZero};
  return range.ClampToRange(1 / x);
}

Outcome HandleSqu(const FormulaRange& range, Real x) {
  return OrSaturate(range.GuardedMultiply(x, x));
}

Outcome HandleSqr(const FormulaRange& range, Real x) {
  // Infinity stays infinite; its plain root would be an ordinary 1E15 at the default limit.
  if (x == range.Limit()) return x;
  if (x < 0) return Saturation();
  return Clamped(range, std::sqrt(x.Value()));
}

Outcome HandleCur(const FormulaRange& range, Real x) {
  if (range.IsInfinite(x)) return x;
  // GuardedPower refuses a negative base with a fractional exponent, so the root is taken of the
  // magnitude and the sign is put back: -8 gives 2, then -2.
  const std::optional<Real> root = range.GuardedPower(Abs(x), Real(1.0 / 3));
  if (!root) return Saturation();
  return RealSign(x) * *root;
}

Outcome HandleExp(const FormulaRange& range, Real x) {
  // Checked before std::exp is called. At the default limit the bound is about 69.08; at its
  // negative the result counts as 0.
  if (x >= range.LogLimit()) return Saturation();
  if (x <= -range.LogLimit()) return 0;
  return Clamped(range, std::exp(x.Value()));
}

Outcome HandleTen(const FormulaRange& range, Real x) {
  return OrSaturate(range.GuardedPower(10, x));
}
Outcome HandleLn(const FormulaRange& range, Real x) { return Logarithm(range, x, 1); }
Outcome HandleLog(const FormulaRange& range, Real x) {
  return Logarithm(range, x, std::numbers::ln10);
}

Outcome HandleFact(Real x) {
  const std::optional<int> n = RoundedWithin(x, 0, kLargestFactorial);
  // RoundedWithin alone would accept 2.5 as 3, so fractions are refused separately.
  if (!n || FractionalPart(x) != 0) return Saturation();
  // Formed from logarithms, as the sum of ln 1 to ln n, so the last digits are those of e^S.
  double logarithm = 0;
  for (int factor = 1; factor <= *n; ++factor) logarithm += std::log(factor);
  // Adding 0.5 before the cut rounds to the nearest whole number, so 5.9999 becomes 6. For 0 the
  // loop does not run, and e^0 gives 1.
  return IntegerPart(Real(std::exp(logarithm) + 0.5));
}

Outcome HandleRad(const FormulaRange& range, Real x) {
  return range.IsInfinite(x) ? x : Clamped(range, x.Value() * kPi.Value() / 180);
}
Outcome HandleSin(const FormulaRange& range, Real x) { return Clamped(range, std::sin(x.Value())); }
Outcome HandleCos(const FormulaRange& range, Real x) { return Clamped(range, std::cos(x.Value())); }

Outcome HandleTan(const FormulaRange& range, Real x) {
  if (range.FlushBelowRange(Real(std::cos(x.Value()))) == 0) return Saturation();
  return Clamped(range, std::tan(x.Value()));
}

Outcome HandleAsn(const FormulaRange& range, Real x) {
  // std::asin returns NaN outside -1 to 1.
  if (Abs(x) > 1) return Saturation();
  return Clamped(range, std::asin(x.Value()));
}

Outcome HandleAcs(const FormulaRange& range, Real x) {
  if (Abs(x) > 1) return Saturation();
  return Clamped(range, std::acos(x.Value()));
}

Outcome HandleAtn(const FormulaRange& range, Real x) {
  return Clamped(range, std::atan(x.Value()));
}

Outcome HandleRnd(const OperatorCall& call) {
  const Real* const x = OperandAs<Real>(call.operands[0]);
  // Checked before drawing, so a string leaves the seed as it was.
  if (x == nullptr) return FormulaCode::kIllegalArgument;
  const std::optional<Real> drawn =
      call.state.range.GuardedMultiply(*x, DrawRandom(call.state.random_seed));
  if (!drawn) return Saturation();
  // An operand of 6 and a draw of 0.75 give 4.5, hence 4.
  return IntegerPart(*drawn);
}

}  // namespace mor
