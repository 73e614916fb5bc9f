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

Outcome HandleRcp(Real x);  // 1 / x.
Outcome HandleSqu(Real x);  // The square.
Outcome HandleSqr(Real x);  // The square root.
Outcome HandleCur(Real x);  // The cube root.
Outcome HandleExp(Real x);
Outcome HandleTen(Real x);  // 10 to the power x.
Outcome HandleLn(Real x);
Outcome HandleLog(Real x);
Outcome HandleFact(Real x);

// Angles are in radians, which HandleRad makes of degrees.
Outcome HandleRad(Real x);
Outcome HandleSin(Real x);
Outcome HandleCos(Real x);
Outcome HandleTan(Real x);
Outcome HandleAsn(Real x);
Outcome HandleAcs(Real x);
Outcome HandleAtn(Real x);

// A whole number from 0 up to, but not including, the operand. Every run draws the same sequence.
Outcome HandleRnd(const OperatorCall& call);

}  // namespace mor
