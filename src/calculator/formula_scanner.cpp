/*
 * Turns the text of a formula into a flat list of tokens in one pass from left to right. Each
 * scanning method takes its characters from the front of rest_ and hands what it found to
 * PushName, PushValue or PushToken; values go into the pool, and their tokens refer to them. The
 * first error ends the pass. after_operand_ passes from token to token and decides whether a minus
 * subtracts or negates.
 */
#include "calculator/formula_scanner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/text/char_set.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "framework/text/tokens.h"

namespace mor {
namespace {

using enum FormulaCode;

// Round and square brackets are counted apart, each up to this depth.
constexpr int kMaxDepth = 128;
constexpr char kVariableChar = '$';
constexpr CharSet kNumberStart = kDigitChars | CharSet(".,");
constexpr CharSet kNameChars = kLetterChars | CharSet("_");
constexpr CharSet kRelationChars("<=>");

class Scanner {
 public:
  Scanner(std::string_view formula, const VariableFunc& variables, const FormulaEngine& engine,
          ValuePool& pool)
      : rest_(formula), variables_(variables), engine_(engine), pool_(pool) {}

  // The outer brackets go straight to PushToken, so they keep depth 0 and do not count in
  // greatest_depth. The result is moved out, hence a scanner serves for one formula.
  ScannedFormula Scan() && {
    PushToken({.kind = TokenKind::kOpenBracket});
    while (!rest_.empty() && result_.error == kOk) result_.error = ScanToken();
    // CloseBracket and CloseList catch a surplus closing bracket; one that is still open, as in
    // "(1+2", shows only here.
    if (result_.error == kOk && depth_ != 0) result_.error = kBracket;
    if (result_.error == kOk && list_depth_ != 0) result_.error = kBadList;
    PushToken({.kind = TokenKind::kCloseBracket});
    return std::move(result_);
  }

 private:
  FormulaCode ScanToken() {
    const char first = rest_.front();
    if (kNumberStart.Contains(first)) return ScanNumber();
    if (first == QuoteChar || first == CodeChar) return ScanString();
    if (IsLetter(first)) return ScanName();
    if (kRelationChars.Contains(first)) return ScanRelation();
    // The scans above read the first character themselves. From here on it is used up, as a token
    // of its own or as the mark of a variable.
    rest_.remove_prefix(1);
    if (first == kVariableChar && !rest_.empty()) return ScanVariable();
    switch (first) {
      case ' ': return kOk;
      case '(': return OpenBracket();
      case ')': return CloseBracket();
      case '[': return OpenList();
      case ';': return NextItem();
      case ']': return CloseList();
      default: return PushName({&first, 1});
    }
  }

  FormulaCode ScanNumber() {
    const auto number = TextToReal(rest_, {.allow_exponent = true, .comma_as_point = true});
    if (!number) return kSyntax;
    rest_.remove_prefix(number->count);
    // A literal beyond the limit is no error but becomes infinity: with the default range, 1E31 is
    // taken as 1E30.
    return PushValue(engine_.State().range.ClampToRange(number->value));
  }

  FormulaCode ScanString() {
    const std::optional<DecodedToken> literal = DecodeQuotedToken(rest_);
    if (!literal) return kSyntax;
    rest_.remove_prefix(literal->consumed);
    return PushValue(literal->text);
  }

  // The dictionary is exact in letter case, so a name of letters is found only when it was
  // registered in upper case.
  FormulaCode ScanName() {
    const bool with_digits = engine_.State().DigitsInNames;
    return PushName(UpperCaseOf(TakeRun(with_digits ? kNameChars | kDigitChars : kNameChars)));
  }

  // Takes the whole run, so that "<=" is looked up as one name and not as "<" followed by "=".
  // Only operators may have such names.
  FormulaCode ScanRelation() {
    const std::string_view name = TakeRun(kRelationChars);
    const std::optional<NameMeaning> meaning = engine_.Dictionary().DictionaryLookup(name);
    return meaning && std::holds_alternative<Real>(*meaning) ? kSyntax : PushName(name);
  }

  // The variable is asked for here, once for each reference, so its value is fixed before the
  // formula is evaluated.
  FormulaCode ScanVariable() {
    const auto id = TextToWord(rest_, {.skip_blanks = true});
    if (!id) return kSyntax;
    rest_.remove_prefix(id->count);
    const std::optional<FormulaValue> value = variables_(id->value);
    return value ? PushValue(*value) : kWrongVariable;
  }

  std::string_view TakeRun(const CharSet& characters) {
    std::size_t length = 0;
    while (length < rest_.size() && characters.Contains(rest_[length])) ++length;
    // std::exchange returns the old view while rest_ moves on: "SIN(1)" yields "SIN" and leaves
    // "(1)".
    return std::exchange(rest_, rest_.substr(length)).substr(0, length);
  }

  FormulaCode OpenBracket() {
    if (depth_ == kMaxDepth) return kBracket;
    result_.greatest_depth = std::max(result_.greatest_depth, ++depth_);
    return PushToken({.kind = TokenKind::kOpenBracket, .depth = depth_});
  }

  FormulaCode CloseBracket() {
    if (depth_ == 0) return kBracket;
    // Lowered only after use, so both brackets of a pair carry the same depth: "((1))" gives 1, 2,
    // 2, 1.
    return PushToken({.kind = TokenKind::kCloseBracket, .depth = depth_--});
  }

  FormulaCode OpenList() {
    if (list_depth_ == kMaxDepth) return kBadList;
    ++list_depth_;
    return PushToken({.kind = TokenKind::kOpenList});
  }

  // The items of a list simply stand side by side, so their separator needs no token.
  FormulaCode NextItem() {
    if (list_depth_ == 0) return kBadList;
    // Otherwise the minus in "[1;-2]" would subtract from the item before it.
    after_operand_ = false;
    return kOk;
  }

  FormulaCode CloseList() {
    if (list_depth_ == 0) return kBadList;
    --list_depth_;
    return PushToken({.kind = TokenKind::kCloseList});
  }

  FormulaCode PushName(std::string_view name) {
    const std::optional<NameMeaning> meaning = engine_.Dictionary().DictionaryLookup(name);
    if (!meaning) return kUnknownName;
    if (const Real* const constant = std::get_if<Real>(&*meaning)) return PushValue(*constant);
    const int position = std::get<OperatorPosition>(*meaning).position;
    // Without a registered negation, a minus stays the binary operator even where no operand
    // precedes it.
    if (position == engine_.MinusIndex() && !after_operand_ && engine_.NegIndex() != 0) {
      return PushToken({.kind = TokenKind::kMinusSign, .position = engine_.NegIndex()});
    }
    return PushToken({.kind = TokenKind::kOperator, .position = position});
  }

  FormulaCode PushValue(const FormulaValue& value) {
    const std::optional<FormulaOperand> operand = pool_.Append(value);
    return operand ? PushToken({.operand = *operand}) : kTooManyItems;
  }

  FormulaCode PushToken(const FormulaToken& token) {
    result_.tokens.push_back(token);
    after_operand_ = EndsOperand(token);
    return kOk;
  }

  // After a postfix operator the operand is complete, so a minus there subtracts; after any other
  // operator it negates.
  bool EndsOperand(const FormulaToken& token) const {
    switch (token.kind) {
      case TokenKind::kValue:
      case TokenKind::kCloseBracket:
      case TokenKind::kCloseList: return true;
      case TokenKind::kOperator:
        return engine_.OperatorAt(token.position).kind == OperatorKind::kPostfix;
      default: return false;
    }
  }

  std::string_view rest_;
  const VariableFunc& variables_;
  const FormulaEngine& engine_;
  ValuePool& pool_;
  ScannedFormula result_;
  int depth_ = 0;
  int list_depth_ = 0;
  bool after_operand_ = false;
};

}  // namespace

ScannedFormula ScanFormula(std::string_view formula, const VariableFunc& variables,
                           const FormulaEngine& engine, ValuePool& pool) {
  // This result has no tokens at all, whereas a formula of blanks gives kOk and just the outer
  // pair of brackets.
  if (formula.empty()) return {.error = kNoData};
  return Scanner(formula, variables, engine, pool).Scan();
}

}  // namespace mor
