/*
 * Works out Spectrum BASIC expressions with the general formula engine. The constructor fills the
 * engine with BASIC's operators, listed under their one-byte keyword codes, and with a host
 * function for those the engine has no rule for. Both public methods go through EvaluateWithKind,
 * which removes the cursor mark, resolves plain BIN literals and then evaluates. The outcome is a
 * number or a string, and the error code stays in the engine's state, where EvaluateNumberInRange
 * reads and adjusts it.
 */
#include "calculator/basic_evaluator.h"

#include <utility>

#include "calculator/binary_operators.h"
#include "calculator/conversions.h"
#include "calculator/evaluation.h"
#include "calculator/guarded_arithmetic.h"
#include "calculator/numeric_functions.h"
#include "framework/desk/line_input.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

// These ids tie the entries of the operator table to the cases in BasicHostFunction. An id that
// has no case there, 0 included, ends in kSyntax.
enum HostOperator { kValString = 1, kStrString, kUsr, kPeek, kIn, kBin };

constexpr std::string_view kBinKeyword = "\xC4";
constexpr int kMaxBinaryDigits = 16;

Outcome ValString(const FormulaRange& range, const std::string& text) {
  // The text has to be a number. It is read and written out again, so the result is a string in
  // the short form of RealToShortText.
  const std::optional<Real> number = NumberInText(range, text);
  if (!number) return FormulaCode::kInvalidNumber;
  return RealToShortText(*number);
}

Outcome StrString(Real x) { return RealToShortText(x); }

// There is no machine to call or to read.
Outcome Usr(const FormulaValue& /*address*/) { return 0; }
Outcome Peek(Real /*address*/) { return 0; }

// Reads the decimal digits of a number as binary ones.
Outcome Bin(Real x) {
  // Handles BIN on a value that was computed. The number 101 becomes the text \"101\", which read
  // as binary gives 5.
  const std::string digits = RealToShortText(x, 0, 1);
  const auto word = RadixTextToWord(digits, Radix::kBinary);
  // A digit other than 0 and 1, as in 102, or more than 16 digits makes it a syntax error.
  if (!word || LengthOf(digits) > kMaxBinaryDigits) return FormulaCode::kSyntax;
  return word->value;
}

Outcome BasicHostFunction(const OperatorCall& call) {
  switch (call.id) {
    case kValString: return ApplyRule(ValString, call);
    case kStrString: return ApplyRule(StrString, call);
    case kUsr: return ApplyRule(Usr, call);
    case kPeek:
    // IN shares the rule of PEEK, so both give 0.
    case kIn: return ApplyRule(Peek, call);
    case kBin: return ApplyRule(Bin, call);
    default: return FormulaCode::kSyntax;
  }
}

void AddBasicOperators(FormulaEngine& engine) {
  using enum OperatorKind;
  // The number after the kind is the priority, and a lower one binds tighter. In 2+3*4 the product
  // (50) goes before the sum (60) and gives 14. The minus sign (40) comes after the power (30), so
  // -2^2 is -4. NOT, AND and OR come last, as in BASIC.
  engine.AddFormulaOperators({
      {"\xBB", {HandleSqr, kPrefix, 20}},
      {"\xB2", {HandleSin, kPrefix, 20}},
      {"\xB3", {HandleCos, kPrefix, 20}},
      {"\xB4", {HandleTan, kPrefix, 20}},
      {"\xB5", {HandleAsn, kPrefix, 20}},
      {"\xB6", {HandleAcs, kPrefix, 20}},
      {"\xB7", {HandleAtn, kPrefix, 20}},
      {"\xB9", {HandleExp, kPrefix, 20}},
      {"\xB8", {HandleLn, kPrefix, 20}},
      {"\xBC", {HandleSgn, kPrefix, 20}},
      {"\xBA", {HandleInt, kPrefix, 20}},
      {"\xBD", {HandleAbs, kPrefix, 20}},
      {"\xB1", {HandleLen, kPrefix, 20}},
      {"\xB0", {HandleVal, kPrefix, 20}},
      {"\xAF", {HandleAsc, kPrefix, 20}},  // CODE
      {"\xC2", {HandleChr, kPrefix, 20}},
      {"\xAE", {HostOperatorHandler, kPrefix, 20, kValString}},
      {"\xC1", {HostOperatorHandler, kPrefix, 20, kStrString}},
      {"\xC0", {HostOperatorHandler, kPrefix, 20, kUsr}},
      {"\xBE", {HostOperatorHandler, kPrefix, 20, kPeek}},
      {"\xBF", {HostOperatorHandler, kPrefix, 20, kIn}},
      {kBinKeyword, {HostOperatorHandler, kPrefix, 20, kBin}},
      {"\xFF", {HandleNeg, kPrefix, 40}},  // COPY lends its code: the minus sign needs a negation.
      {"^", {HandlePower, kBinary, 30}},
      {"/", {HandleDivide, kBinary, 50}},
      {"*", {HandleMultiply, kBinary, 50}},
      {"-", {HandleSubtract, kBinary, 60}},
      {"+", {HandleAdd, kBinary, 60}},
      {">", {HandleGreater, kBinary, 70}},
      {"<", {HandleLess, kBinary, 70}},
      {"\xC8", {HandleGreaterEqual, kBinary, 70}},
      {"\xC7", {HandleLessEqual, kBinary, 70}},
      {"=", {HandleEqual, kBinary, 70}},
      {"\xC9", {HandleNotEqual, kBinary, 70}},
      {"\xC3", {HandleNot, kPrefix, 80}},
      {"\xC6", {HandleAnd, kBinary, 90}},
      {"\xC5", {HandleOr, kBinary, 100}},
  });
}

// A real holds twelve digits and would lose the last bits of a word, so BIN with a plain literal
// is worked out before the formula is read.
std::string WithBinaryLiteralsResolved(std::string_view rest) {
  std::string text;
  // Positions count from 1 and 0 ends the loop. The keyword is a single byte, so its position is
  // also the length of the text up to and including it. A BIN inside quotes is left alone.
  while (const int keyword_end = FindOutsideQuotes(1, kBinKeyword, rest, LetterCase::kExact)) {
    text += rest.substr(0, keyword_end);
    rest.remove_prefix(keyword_end);
    // Measures the whole literal, with any fraction or exponent, so that a few leading digits are
    // not taken for all of it.
    const auto number =
        TextToReal(rest, {.skip_blanks = true, .allow_exponent = true, .comma_as_point = true});
    // Something other than a literal follows, such as a bracket. The keyword is already copied, so
    // Bin deals with it during evaluation.
    if (!number) continue;
    if (const auto word = RadixTextToWord(rest.substr(0, number->count), Radix::kBinary)) {
      // Takes the copied keyword back out. For BIN 101 the text then gets \"(5)\", and the
      // brackets keep the value apart from what stands beside it. If the literal is not binary,
      // the keyword stays and Bin judges the number.
      DeleteLastChar(text);
      text += "(" + WordToText(word->value) + ")";
      rest.remove_prefix(number->count);
    }
  }
  return text.append(rest);
}

std::string WithoutCursor(std::string_view line) {
  std::string text(line);
  // The mark shows the editing position and is no part of the formula.
  DeleteCharAt(text, CharPos(CursorMark, text));
  return text;
}

}  // namespace

BasicEvaluator::BasicEvaluator() {
  AddBasicOperators(BasicEngine);
  BasicEngine.AddFormulaConstant("\xA7", kPi);
  // A constant takes the place of a random number, so the same line gives the same result each
  // time.
  BasicEngine.AddFormulaConstant("\xA5", 0);  // RND
  // The table's HostOperatorHandler entries depend on this function, so it has to be set before
  // the first evaluation.
  BasicEngine.State().FormulaHost = BasicHostFunction;
}

std::optional<std::string> BasicEvaluator::EvaluateToText(std::string_view line) {
  std::optional<FormulaValue> value = EvaluateWithKind(line);
  // A number is refused here, not turned into text.
  if (!value || !IsString(*value)) return std::nullopt;
  return std::get<std::string>(std::move(*value));
}

std::optional<int> BasicEvaluator::EvaluateNumberInRange(std::string_view line, NumberRange range) {
  const std::optional<FormulaValue> value = EvaluateWithKind(line);
  // A reference, so the assignments below change the engine's own state, where a caller finds the
  // reason for a failure.
  FormulaCode& error = BasicEngine.State().FormulaError;
  // An empty line counts as 0 when the caller allows it. The error is cleared, and the 0 is not
  // compared with min and max.
  if (error == FormulaCode::kNoData && range.allow_empty) {
    error = FormulaCode::kOk;
    return 0;
  }
  if (!value || IsString(*value)) return std::nullopt;
  // The value is rounded before it is returned as an int. With a range of 0 to 65535, 70000 gives
  // no number and sets kRange.
  const std::optional<int> number = RoundedWithin(std::get<Real>(*value), range.min, range.max);
  if (!number) error = FormulaCode::kRange;
  return number;
}

std::optional<FormulaValue> BasicEvaluator::EvaluateWithKind(std::string_view line) {
  // The cursor goes first because it may stand between the digits of a BIN literal and would cut
  // it in two.
  return EvaluateFormula(WithBinaryLiteralsResolved(WithoutCursor(line)), NoVariables, BasicEngine);
}

}  // namespace mor
