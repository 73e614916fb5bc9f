#pragma once

#include "calculator/operator_handler.h"
#include "framework/text/real.h"

namespace mor {

// Besides numbers, these join two strings, take the characters of one string out of another, and
// repeat a string.
Outcome HandleAdd(const OperatorCall& call);
Outcome HandleSubtract(const OperatorCall& call);
Outcome HandleMultiply(const OperatorCall& call);

// Every failure of these counts as a division by zero.
Outcome HandleDivide(Real x, Real y);
Outcome HandleMod(Real x, Real y);  // Has the sign of x.
Outcome HandlePower(Real x, Real y);

// Logic gives 1 or 0.
Outcome HandleAnd(Real x, Real y);
Outcome HandleOr(Real x, Real y);
Outcome HandleXor(Real x, Real y);

// On 16-bit words.
Outcome HandleAndB(Real x, Real y);
Outcome HandleOrB(Real x, Real y);
Outcome HandleXorB(Real x, Real y);
Outcome HandleShlB(Real x, Real y);
Outcome HandleShrB(Real x, Real y);

// Of two numbers, within LogicTolerance, or of two strings, by their character codes.
Outcome HandleGreater(const FormulaValue& x, const FormulaValue& y);
Outcome HandleLess(const FormulaValue& x, const FormulaValue& y);
Outcome HandleGreaterEqual(const FormulaValue& x, const FormulaValue& y);
Outcome HandleLessEqual(const FormulaValue& x, const FormulaValue& y);
Outcome HandleEqual(const FormulaValue& x, const FormulaValue& y);
Outcome HandleNotEqual(const FormulaValue& x, const FormulaValue& y);

// Equal as whole numbers.
Outcome HandleApprox(Real x, Real y);

}  // namespace mor
