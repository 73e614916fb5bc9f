/*
 * Runs tables of formulas against an engine and compares each outcome with the expected value or
 * error. A row passes through EvaluateFormula, and the error is then read from the engine's state,
 * where the next evaluation may replace it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

#include "calculator/evaluation.h"

namespace mor {

struct FormulaCase {
  std::string formula;
  std::variant<int, double, std::string, FormulaCode> expected;  // An int is exact.
};

using FormulaCases = std::initializer_list<FormulaCase>;

// An ASSERT leaves this function at once, so the value is read below only when it is present. The
// caller still goes on to the next row.
inline void ExpectAnswer(const FormulaCase& test, const std::optional<FormulaValue>& value,
                         FormulaCode error) {
  SCOPED_TRACE(test.formula);
  const auto* const code = std::get_if<FormulaCode>(&test.expected);
  // Comparing the texts makes a failure readable.
  ASSERT_EQ(FormulaErrorText(error), FormulaErrorText(code ? *code : FormulaCode::kOk));
  ASSERT_EQ(value.has_value(), code == nullptr);
  if (const auto* const text = std::get_if<std::string>(&test.expected)) {
    EXPECT_EQ(std::get<std::string>(*value), *text);
  } else if (const int* const whole = std::get_if<int>(&test.expected)) {
    EXPECT_EQ(std::get<Real>(*value).Value(), *whole);
  } else if (const double* const number = std::get_if<double>(&test.expected)) {
    // The leeway is relative, so an expected double of 0 would allow none.
    EXPECT_NEAR(std::get<Real>(*value).Value(), *number, std::abs(*number) * 1E-11);
  }
}

inline void ExpectAnswers(FormulaEngine& engine, FormulaCases cases,
                          const VariableFunc& variables = NoVariables) {
  for (const FormulaCase& test : cases) {
    const std::optional<FormulaValue> value = EvaluateFormula(test.formula, variables, engine);
    ExpectAnswer(test, value, engine.State().FormulaError);
  }
}

// An engine with the whole built-in set, and a name for the limit that is easy to type.
class BuiltInEngine : public testing::Test {
 protected:
  BuiltInEngine() { engine.AddFormulaConstant("LIMIT", Real(1E30)); }

  void Expect(FormulaCases cases) { ExpectAnswers(engine, cases); }

  // A member of the fixture, so changes to its state end with the test.
  FormulaEngine engine{{.with_constants = true, .with_functions = true}};
};

}  // namespace mor
