/*
 * Computes the functions that take several items: choices, sums, extremes, text formatting and
 * cutting, and bit fields. Handlers that receive an OperatorCall look at the number or types of
 * the operands, then walk through them or pass a rule with matching parameters to ApplyRule. The
 * others receive their operands as plain parameters. An Outcome carries either the value or the
 * reason why there is none.
 */
#include "calculator/list_functions.h"

#include <algorithm>
#include <span>

#include "calculator/guarded_arithmetic.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using Items = std::span<const FormulaValue>;

constexpr std::string_view kInfinitySign = "\xEC";
constexpr int kMaxDecimals = 30;
constexpr int kHighestBit = 15;

// Both values are computed before the choice is made, since a handler receives finished operands.
Outcome IfElse(Real condition, const FormulaValue& then, const FormulaValue& otherwise) {
  return IsTrue(condition) ? then : otherwise;
}

Outcome IfOnly(Real condition, const FormulaValue& then) { return IfElse(condition, then, 0); }

Outcome SumOfNumbers(const FormulaRange& range, Items items) {
  std::optional<Real> sum;
  for (const FormulaValue& item : items) {
    const Real* const number = OperandAs<Real>(item);
    if (number == nullptr) return FormulaCode::kIllegalArgument;
    sum = sum ? range.GuardedAdd(*sum, *number) : *number;
    // An empty sum also marks the start, so without this break the next number would begin a new
    // sum after an overflow.
    if (!sum) break;
  }
  return OrSaturate(sum);
}

Outcome SumOfStrings(Items items, bool silent_cut) {
  std::string sum;
  for (const FormulaValue& item : items) {
    const auto* const text = OperandAs<std::string>(item);
    if (text == nullptr) return FormulaCode::kIllegalArgument;
    // AppendString reports a text that did not fit. With silent_cut the shortened sum is accepted
    // and the loop goes on.
    if (!AppendString(sum, *text) && !silent_cut) return FormulaCode::kTooLongString;
  }
  return sum;
}

Outcome FilledText(const FormulaRange& range, Real x, Real width, Real decimals,
                   const std::string& fill) {
  // An unusable width counts as 0, which selects the short form without padding; unusable decimals
  // count as the maximum.
  const int columns = RoundedWithin(width, 0, kMaxString).value_or(0);
  const int places = RoundedWithin(decimals, 0, kMaxDecimals).value_or(kMaxDecimals);
  std::string text = x == range.Limit() ? RightAligned(kInfinitySign, columns)
                     : columns > 0      ? RealToText(x, columns, places)
                                        : RealToShortText(x, 0, places);
  // Only the first character of the fill text matters.
  if (!fill.empty()) ReplaceChar(text, NumberFillChar, fill.front());
  return text;
}

Outcome AlignedText(const FormulaRange& range, Real x, Real width, Real decimals) {
  return FilledText(range, x, width, decimals, "");
}

Outcome ShortText(const FormulaRange& range, Real x) {
  return AlignedText(range, x, 0, kMaxDecimals);
}

// A position or a number of characters: 0 when no string has it.
int StringIndex(Real x) { return RoundedWithin(x, 1, kMaxString).value_or(0); }

// The bounds may come in either order. The mask keeps bits 0 to high, and the shift then drops
// those below low: for 214 and bits 2 to 4, 214 & 31 is 22, and 22 >> 2 is 5.
Outcome BitField(Real value, Real from, Real to) {
  const std::optional<int> word = RoundedWord(value);
  const std::optional<int> low = RoundedWithin(std::min(from, to), 0, kHighestBit);
  const std::optional<int> high = RoundedWithin(std::max(from, to), 0, kHighestBit);
  if (!word || !low || !high) return FormulaCode::kBinaryRange;
  return (*word & 0xFFFF >> (kHighestBit - *high)) >> *low;
}

Outcome SingleBit(Real value, Real bit) { return BitField(value, bit, bit); }

}  // namespace

Outcome HandleIf(const OperatorCall& call) {
  if (call.HasForbiddenString()) return FormulaCode::kIllegalArgument;
  return call.operands.size() == 2 ? ApplyRule(IfOnly, call) : ApplyRule(IfElse, call);
}

// Operand 0 is the index itself, so index n selects operand n. With three values, 2.4 selects the
// second, while 0.6 and 3.2 fail because the range is checked before rounding.
Outcome HandleCase(const OperatorCall& call) {
  const Real* const index = OperandAs<Real>(call.operands[0]);
  if (index == nullptr || call.HasForbiddenString()) return FormulaCode::kIllegalArgument;
  const int values = static_cast<int>(call.operands.size()) - 1;
  const std::optional<int> chosen = RoundedWithin(*index, 1, values);
  if (!chosen) return FormulaCode::kBadList;
  return call.operands[*chosen];
}

Outcome HandleMean(const OperatorCall& call) {
  Outcome outcome = SumOfNumbers(call.state.range, call.operands);
  const auto* const value = std::get_if<FormulaValue>(&outcome);
  // An error or an overflow of the sum is passed on as it is.
  if (value == nullptr) return outcome;
  const Real sum = std::get<Real>(*value);
  // Infinity is not divided, as it would become an ordinary number.
  return call.state.range.IsInfinite(sum) ? sum : sum / call.operands.size();
}

Outcome HandleMin(const OperatorCall& call) {
  // A variant compares its alternatives first, so in a mixed list each number would rank below
  // each string.
  if (std::ranges::any_of(call.operands, IsString)) return FormulaCode::kIllegalArgument;
  return *std::ranges::min_element(call.operands);
}

Outcome HandleMax(const OperatorCall& call) {
  if (std::ranges::any_of(call.operands, IsString)) return FormulaCode::kIllegalArgument;
  return *std::ranges::max_element(call.operands);
}

// The first item decides between joining and adding; a later item of the other type is an illegal
// argument.
Outcome HandleSum(const OperatorCall& call) {
  if (call.HasForbiddenString()) return FormulaCode::kIllegalArgument;
  return IsString(call.operands[0]) ? SumOfStrings(call.operands, call.state.SilentStringCut)
                                    : SumOfNumbers(call.state.range, call.operands);
}

Outcome HandleStr(const OperatorCall& call) {
  if (!call.AllowsStrings()) return FormulaCode::kSyntax;
  switch (call.operands.size()) {
    case 1: return ApplyRule(ShortText, call);
    case 3: return ApplyRule(AlignedText, call);
    default: return ApplyRule(FilledText, call);
  }
}

Outcome HandleLStr(const std::string& text, Real count) {
  return LeftPart(text, StringIndex(count));
}

Outcome HandleRStr(const std::string& text, Real count) {
  return RightPart(text, StringIndex(count));
}

Outcome HandleMStr(const std::string& text, Real position, Real count) {
  const int first = StringIndex(position);
  // substr throws when it starts beyond the end, so such positions are answered here. A count that
  // is too large needs no check, as substr stops at the end. Position 2 and count 3 cut "BCD" from
  // "ABCDE".
  if (first == 0 || first > LengthOf(text)) return std::string();
  return text.substr(first - 1, RoundedWithin(count, 0, kMaxString).value_or(0));
}

Outcome HandlePos(const std::string& pattern, const std::string& text) {
  return FindText(1, pattern, text, LetterCase::kExact);
}

Outcome HandleBit(const OperatorCall& call) {
  return call.operands.size() == 2 ? ApplyRule(SingleBit, call) : ApplyRule(BitField, call);
}

// Unlike std::clamp, this is defined for crossed bounds, and then the upper one wins: 5 with
// bounds 8 and 3 gives 3.
Outcome HandleIntv(Real x, Real lower, Real upper) { return std::min(std::max(x, lower), upper); }

}  // namespace mor
