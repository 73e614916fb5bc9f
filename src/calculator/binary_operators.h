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
Outcome HandleDivide(const FormulaRange& range, Real x, Real y);
Outcome HandleMod(const FormulaRange& range, Real x, Real y);  // Has the sign of x.
Outcome HandlePower(const FormulaRange& range, Real x, Real y);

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
Outcome HandleGreater(const OperatorCall& call);
Outcome HandleLess(const OperatorCall& call);
Outcome HandleGreaterEqual(const OperatorCall& call);
Outcome HandleLessEqual(const OperatorCall& call);
Outcome HandleEqual(const OperatorCall& call);
Outcome HandleNotEqual(const OperatorCall& call);

// Equal as whole numbers.
Outcome HandleApprox(Real x, Real y);

}  // namespace mor
