#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/formula_engine.h"
#include "calculator/formula_error.h"
#include "calculator/formula_value.h"

namespace mor {

struct NumberRange {
  int min = 0;
  int max = 0;
  bool allow_empty = false;  // An empty line gives 0, whatever the range.
};

// Evaluates what the line editor hands back, cursor mark and all, as an expression of Spectrum
// BASIC: functions and word operators are the Spectrum's one-byte keyword codes.
class BasicEvaluator {
 public:
  BasicEvaluator();

  // Nothing for an error, or for a number.
  std::optional<std::string> EvaluateToText(std::string_view line);

  // The number rounded to a whole one. Nothing for an error, for a string, or for a number that
  // lies outside the range before it is rounded.
  std::optional<int> EvaluateNumberInRange(std::string_view line, NumberRange range);

  // Nothing for an error.
  std::optional<FormulaValue> EvaluateWithKind(std::string_view line);

  // Of the last evaluation. A result of the wrong kind is no error.
  FormulaCode FormulaError() const { return BasicEngine.State().FormulaError; }

 private:
  FormulaEngine BasicEngine;
};

}  // namespace mor
