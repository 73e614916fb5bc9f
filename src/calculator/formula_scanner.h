#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calculator/formula_engine.h"
#include "calculator/formula_error.h"
#include "calculator/value_pool.h"

namespace mor {

// Answers the reference $id; nothing when there is no such variable.
using VariableFunc = std::function<std::optional<FormulaValue>(int id)>;

enum class TokenKind {
  kValue,
  kOperator,
  kMinusSign,  // A minus without a left operand. It negates, as soon as a number follows it.
  kOpenBracket,
  kCloseBracket,
  kOpenList,
  kCloseList,
};

struct FormulaToken {
  TokenKind kind = TokenKind::kValue;
  FormulaOperand operand;  // Of a value.
  int position = 0;        // Of an operator; for a minus sign, that of the negation.
  int depth = 0;           // Of a round bracket.
};

using FormulaTokens = std::vector<FormulaToken>;

struct ScannedFormula {
  FormulaCode error = FormulaCode::kOk;
  FormulaTokens tokens;  // Balanced, and wrapped in a pair of brackets of depth 0.
  int greatest_depth = 0;
};

// Cuts a formula into tokens, and puts its literals, constants and variables into the pool.
ScannedFormula ScanFormula(std::string_view formula, const VariableFunc& variables,
                           const FormulaEngine& engine, ValuePool& pool);

}  // namespace mor
