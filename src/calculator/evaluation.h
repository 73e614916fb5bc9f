#pragma once

#include <optional>
#include <string_view>

#include "calculator/formula_engine.h"
#include "calculator/formula_scanner.h"
#include "calculator/formula_value.h"

namespace mor {

inline std::optional<FormulaValue> NoVariables(int /*id*/) { return std::nullopt; }

// Works from the innermost brackets outwards, and within a pair in the order of the engine's table.
// The first error ends it with nothing; FormulaError in the engine's state tells which it was.
std::optional<FormulaValue> EvaluateFormula(std::string_view formula, const VariableFunc& variables,
                                            FormulaEngine& engine);

}  // namespace mor
