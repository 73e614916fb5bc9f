/*
 * Works out the operators between two operands: arithmetic, logic, operations on words and
 * comparisons. Handlers that know strings as well as numbers take the whole OperatorCall and
 * refuse a forbidden string before they look at the values. A failure goes back inside the
 * Outcome, as a FormulaCode, which ends the evaluation, or as a Saturation, which the evaluator
 * replaces by the range's limit when SilentOverflow is set.
 */
#include "calculator/binary_operators.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "calculator/guarded_arithmetic.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

// Shifting a 32-bit word by 32 or more is undefined in C++, so the count is taken modulo this: 3
// SHLB 33 is 3 SHLB 1, or 6.
constexpr int kShiftModulus = 32;

Outcome AddNumbers(const FormulaRange& range, Real x, Real y) {
  return OrSaturate(range.GuardedAdd(x, y));
}
Outcome SubtractNumbers(const FormulaRange& range, Real x, Real y) {
  return OrSaturate(range.GuardedSubtract(x, y));
}
Outcome MultiplyNumbers(const FormulaRange& range, Real x, Real y) {
  return OrSaturate(range.GuardedMultiply(x, y));
}

Outcome Join(const std::string& x, const std::string& y) { return x + y; }

Outcome Without(std::string x, const std::string& y) {
  RemoveChars(x, y);
  return x;
}

// Without silent_cut, a count outside 0 to kMaxString is an error, and so is a result longer than
// kMaxString. With it, a count that is out of range becomes kMaxString.
Outcome Repeat(const std::string& text, Real times, bool silent_cut) {
  const std::optional<int> count = RoundedWithin(times, 0, kMaxString);
  const bool fits = count && LengthOf(text) * *count <= kMaxString;
  if (!fits && !silent_cut) return FormulaCode::kTooLongString;
  return RepeatString(text, count.value_or(kMaxString), PartialCopy::kAllowed);
}

template <typename Operation>
Outcome OnWords(Real x, Real y, Operation operation) {
  const std::optional<int> left = RoundedWord(x);
  const std::optional<int> right = RoundedWord(y);
  if (!left || !right) return FormulaCode::kBinaryRange;
  // Bits above the sixteenth are cut off: 0x8000 shifted left by 1 is 0x10000 and gives 0.
  return static_cast<std::uint16_t>(operation(*left, *right));
}

// One subtraction serves all six relations on numbers, which set the difference of x and y against
// 0. A difference within the tolerance is flushed to 0 first, so such numbers are equal and
// neither is greater.
template <typename Relation>
Outcome Compare(const OperatorCall& call, Relation relation) {
  if (call.operands.size() != 2 || call.HasForbiddenString()) return FormulaCode::kSyntax;
  const FormulaValue& x = call.operands[0];
  const FormulaValue& y = call.operands[1];
  if (IsString(x) != IsString(y)) return FormulaCode::kIllegalArgument;
  if (IsString(x)) return relation(std::get<std::string>(x), std::get<std::string>(y));
  const std::optional<Real> difference =
      call.state.range.GuardedSubtract(std::get<Real>(x), std::get<Real>(y));
  if (!difference) return Saturation();
  return relation(FlushBelowTolerance(*difference), 0);
}

}  // namespace

Outcome HandleAdd(const OperatorCall& call) {
  if (call.HasForbiddenString()) return FormulaCode::kSyntax;
  return IsString(call.operands[0]) ? ApplyRule(Join, call) : ApplyRule(AddNumbers, call);
}

Outcome HandleSubtract(const OperatorCall& call) {
  if (call.HasForbiddenString()) return FormulaCode::kSyntax;
  return IsString(call.operands[0]) ? ApplyRule(Without, call) : ApplyRule(SubtractNumbers, call);
}

Outcome HandleMultiply(const OperatorCall& call) {
  if (call.HasForbiddenString()) return FormulaCode::kSyntax;
  // The string has to be on the left: "ab"*3 gives "ababab", while 3*"ab" goes on to ApplyRule.
  const auto* const text = OperandAs<std::string>(call.operands.front());
  const auto* const times = OperandAs<Real>(call.operands.back());
  if (text != nullptr && times != nullptr) return Repeat(*text, *times, call.state.SilentStringCut);
  return ApplyRule(MultiplyNumbers, call);
}

Outcome HandleDivide(const FormulaRange& range, Real x, Real y) {
  return OrSaturate(range.GuardedDivide(x, y), FormulaCode::kDivisionByZero);
}

Outcome HandleMod(const FormulaRange& range, Real x, Real y) {
  // The quotient is tried on the plain values first, since one beyond kLargest does not fit a
  // Real. For 7 MOD 3 the whole part of the quotient is 2, which leaves 7 - 2*3 = 1.
  if (y == 0 || std::abs(x.Value() / y.Value()) > Real::kLargest) {
    return Saturation{FormulaCode::kDivisionByZero};
  }
  return range.ClampToRange(x - IntegerPart(x / y) * y);
}

Outcome HandlePower(const FormulaRange& range, Real x, Real y) {
  return OrSaturate(range.GuardedPower(x, y), FormulaCode::kDivisionByZero);
}

Outcome HandleAnd(Real x, Real y) { return IsTrue(x) && IsTrue(y); }
Outcome HandleOr(Real x, Real y) { return IsTrue(x) || IsTrue(y); }
Outcome HandleXor(Real x, Real y) { return IsTrue(x) != IsTrue(y); }

Outcome HandleAndB(Real x, Real y) { return OnWords(x, y, std::bit_and()); }
Outcome HandleOrB(Real x, Real y) { return OnWords(x, y, std::bit_or()); }
Outcome HandleXorB(Real x, Real y) { return OnWords(x, y, std::bit_xor()); }

Outcome HandleShlB(Real x, Real y) {
  return OnWords(x, y, [](std::uint32_t word, int by) { return word << by % kShiftModulus; });
}

Outcome HandleShrB(Real x, Real y) {
  return OnWords(x, y, [](std::uint32_t word, int by) { return word >> by % kShiftModulus; });
}

Outcome HandleGreater(const OperatorCall& call) { return Compare(call, std::greater()); }

Outcome HandleLess(const OperatorCall& call) { return Compare(call, std::less()); }

Outcome HandleGreaterEqual(const OperatorCall& call) { return Compare(call, std::greater_equal()); }

Outcome HandleLessEqual(const OperatorCall& call) { return Compare(call, std::less_equal()); }

Outcome HandleEqual(const OperatorCall& call) { return Compare(call, std::equal_to()); }

Outcome HandleNotEqual(const OperatorCall& call) { return Compare(call, std::not_equal_to()); }

// Adding a half before the fraction is dropped rounds positive numbers: 2.5 and 3.4 become 3.0 and
// 3.9, both 3 and so equal, while 2.4 becomes 2.
Outcome HandleApprox(Real x, Real y) {
  constexpr Real kHalf(0.5);
  return IntegerPart(x + kHalf) == IntegerPart(y + kHalf);
}

}  // namespace mor
