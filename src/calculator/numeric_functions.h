#pragma once

#include "calculator/operator_handler.h"
#include "framework/text/real.h"

// The operators of one number. An argument outside a function's domain counts as an overflow.

namespace mor {

Outcome HandleInt(Real x);  // Towards zero.
Outcome HandleFrac(Real x);
Outcome HandleAbs(Real x);
Outcome HandleSgn(Real x);
Outcome HandleNeg(Real x);
Outcome HandleNot(Real x);
Outcome HandleNotB(Real x);  // The 16-bit complement.

Outcome HandleRcp(const FormulaRange& range, Real x);  // 1 / x.
Outcome HandleSqu(const FormulaRange& range, Real x);  // The square.
Outcome HandleSqr(const FormulaRange& range, Real x);  // The square root.
Outcome HandleCur(const FormulaRange& range, Real x);  // The cube root.
Outcome HandleExp(const FormulaRange& range, Real x);
Outcome HandleTen(const FormulaRange& range, Real x);  // 10 to the power x.
Outcome HandleLn(const FormulaRange& range, Real x);
Outcome HandleLog(const FormulaRange& range, Real x);
Outcome HandleFact(Real x);

// Angles are in radians, which HandleRad makes of degrees.
Outcome HandleRad(const FormulaRange& range, Real x);
Outcome HandleSin(const FormulaRange& range, Real x);
Outcome HandleCos(const FormulaRange& range, Real x);
Outcome HandleTan(const FormulaRange& range, Real x);
Outcome HandleAsn(const FormulaRange& range, Real x);
Outcome HandleAcs(const FormulaRange& range, Real x);
Outcome HandleAtn(const FormulaRange& range, Real x);

// A whole number from 0 up to, but not including, the operand. Every run draws the same sequence.
Outcome HandleRnd(const OperatorCall& call);

}  // namespace mor
