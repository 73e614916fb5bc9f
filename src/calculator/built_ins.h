#pragma once

#include "calculator/formula_engine.h"

namespace mor {

// The engine's own set, under English names and the mathematical signs of code page 437.
void AddBuiltInConstants(FormulaEngine& engine);
void AddBuiltInOperators(FormulaEngine& engine);

}  // namespace mor
