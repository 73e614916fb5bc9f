#include "calculator/evaluation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calculator/value_pool.h"
#include "framework/memory/guarded.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using enum FormulaCode;

// The indexes of a run of tokens, both ends included.
struct TokenRange {
  int first = 0;
  int last = 0;
};

// Reduces a pair of round brackets, with no others inside, to its value. Each pass goes through the
// operator table and applies every operator whose operands are values by then. One that has to wait
// for a later pass keeps its claim on the operands it already has: in 1+2*SQR ABS 4, the plus
// cannot take the 2.
class Bracket {
 public:
  // The tokens include the pair itself, so whatever stands inside has two neighbours.
  Bracket(FormulaTokens tokens, FormulaEngine& engine, ValuePool& pool)
      : tokens_(std::move(tokens)), engine_(engine), state_(engine.State()), pool_(pool) {}

  std::optional<FormulaToken> Reduce() {
    for (int before = 0; Inside() > 1 && Inside() != before && !Failed();) {
      before = Inside();
      RunPass();
    }
    if (!Failed() && (Inside() != 1 || !IsValue(1))) state_.FormulaError = kSyntax;
    if (!Failed()) CheckLimit();
    if (Failed()) return std::nullopt;
    return tokens_[1];
  }

 private:
  int Inside() const { return static_cast<int>(tokens_.size()) - 2; }
  bool Failed() const { return state_.FormulaError != kOk; }
  bool Is(int at, TokenKind kind) const { return tokens_[at].kind == kind; }
  bool IsValue(int at) const { return Is(at, TokenKind::kValue); }
  bool IsNumber(int at) const { return IsValue(at) && !tokens_[at].operand.is_string; }
  const FormulaOperator& OperatorAt(int at) const {
    return engine_.OperatorAt(tokens_[at].position);
  }

  void RunPass() {
    for (int at = 1; at <= Inside(); ++at) {
      if (Is(at, TokenKind::kMinusSign) && IsNumber(at + 1)) {
        tokens_[at].kind = TokenKind::kOperator;
      }
    }
    for (int position = 1; position <= engine_.Count(); ++position) {
      for (int at = 1; at <= Inside() && !Failed(); ++at) {
        if (!Is(at, TokenKind::kOperator) || tokens_[at].position != position) continue;
        if (const std::optional<TokenRange> term = ReadyTerm(at)) {
          Apply(OperatorAt(at), *term);
          at = term->first;
        }
      }
    }
  }

  // The operator with its operands, once they are all its own.
  std::optional<TokenRange> ReadyTerm(int at) const {
    const OperatorKind kind = OperatorAt(at).kind;
    if (kind == OperatorKind::kEmpty) return std::nullopt;
    if (kind == OperatorKind::kList) return ReadyList(at);
    const TokenRange term{TakesLeft(at) ? at - 1 : at, TakesRight(at) ? at + 1 : at};
    if (term.first < at && !HasLeftOperand(at)) return std::nullopt;
    if (term.last > at && !HasRightOperand(at)) return std::nullopt;
    return term;
  }

  std::optional<TokenRange> ReadyList(int at) const {
    if (!Is(at + 1, TokenKind::kOpenList)) return std::nullopt;
    int end = at + 2;
    while (IsValue(end)) ++end;
    if (!Is(end, TokenKind::kCloseList)) return std::nullopt;
    return TokenRange{at, end};
  }

  // A value between two operators belongs to the one that comes first in the table, and between
  // two occurrences of one operator to the left.
  bool HasLeftOperand(int at) const {
    return IsValue(at - 1) &&
           !(TakesRight(at - 2) && tokens_[at - 2].position <= tokens_[at].position);
  }

  bool HasRightOperand(int at) const {
    return IsValue(at + 1) &&
           !(TakesLeft(at + 2) && tokens_[at + 2].position < tokens_[at].position);
  }

  bool TakesLeft(int at) const {
    return IsOperator(at, OperatorKind::kBinary) || IsOperator(at, OperatorKind::kPostfix);
  }

  bool TakesRight(int at) const {
    return IsOperator(at, OperatorKind::kBinary) || IsOperator(at, OperatorKind::kPrefix) ||
           Is(at, TokenKind::kMinusSign);
  }

  bool IsOperator(int at, OperatorKind kind) const {
    return Is(at, TokenKind::kOperator) && OperatorAt(at).kind == kind;
  }

  // The result takes the place of the term, and in the pool that of its first operand.
  void Apply(const FormulaOperator& entry, TokenRange term) {
    std::vector<FormulaValue> operands;
    FormulaOperand place;
    for (int at = term.first; at <= term.last; ++at) {
      if (!IsValue(at)) continue;
      if (operands.empty()) place = tokens_[at].operand;
      operands.push_back(pool_.Get(tokens_[at].operand));
    }
    tokens_.erase(tokens_.begin() + term.first + 1, tokens_.begin() + term.last + 1);
    tokens_[term.first] = {.operand = place};
    const OperatorCall call{entry.kind, entry.id, operands, state_, pool_.PoolMode()};
    Store(term.first, operands.empty() ? kBadList : entry.handler(call));
  }

  // Only the upper limit is an overflow here.
  void CheckLimit() {
    if (IsNumber(1) && std::get<Real>(pool_.Get(tokens_[1].operand)) >= state_.range.Limit()) {
      Store(1, Saturation());
    }
  }

  void Store(int at, const Outcome& outcome) {
    state_.FormulaError =
        std::visit([&](const auto& result) { return Put(tokens_[at].operand, result); }, outcome);
  }

  static FormulaCode Put(FormulaOperand& /*place*/, FormulaCode error) { return error; }

  FormulaCode Put(FormulaOperand& place, Saturation saturation) {
    return state_.SilentOverflow ? Put(place, state_.range.Limit()) : saturation.code;
  }

  FormulaCode Put(FormulaOperand& place, const FormulaValue& value) {
    const bool too_long = IsString(value) && LengthOf(std::get<std::string>(value)) > kMaxString;
    if (too_long && !state_.SilentStringCut) return kTooLongString;
    const std::optional<FormulaOperand> stored = pool_.Replace(place, value);
    if (!stored) return kTooManyItems;
    place = *stored;
    return kOk;
  }

  FormulaTokens tokens_;
  const FormulaEngine& engine_;
  FormulaState& state_;
  ValuePool& pool_;
};

FormulaTokens::iterator FindToken(FormulaTokens& tokens, TokenKind kind, int depth) {
  return std::ranges::find_if(tokens, [&](const FormulaToken& token) {
    return token.kind == kind && token.depth == depth;
  });
}

// Replaces each pair of brackets of this depth by its value, from the left.
bool ReduceBrackets(FormulaTokens& tokens, int depth, FormulaEngine& engine, ValuePool& pool) {
  while (true) {
    const auto open = FindToken(tokens, TokenKind::kOpenBracket, depth);
    if (open == tokens.end()) return true;
    const auto end = FindToken(tokens, TokenKind::kCloseBracket, depth) + 1;
    const std::optional<FormulaToken> value = Bracket({open, end}, engine, pool).Reduce();
    if (!value) return false;
    *open = *value;
    tokens.erase(open + 1, end);
  }
}

std::optional<FormulaValue> ScanAndReduce(std::string_view formula, const VariableFunc& variables,
                                          FormulaEngine& engine) {
  ValuePool pool;
  ScannedFormula scanned = ScanFormula(formula, variables, engine, pool);
  engine.State().FormulaError = scanned.error;
  if (scanned.error != kOk) return std::nullopt;
  for (int depth = scanned.greatest_depth; depth >= 0; --depth) {
    if (!ReduceBrackets(scanned.tokens, depth, engine, pool)) return std::nullopt;
  }
  return pool.Get(scanned.tokens.front().operand);
}

}  // namespace

std::optional<FormulaValue> EvaluateFormula(std::string_view formula, const VariableFunc& variables,
                                            FormulaEngine& engine) {
  std::optional<FormulaValue> value;
  if (!TryAllocating([&] { value = ScanAndReduce(formula, variables, engine); })) {
    engine.State().FormulaError = kMemory;
  }
  return value;
}

}  // namespace mor
