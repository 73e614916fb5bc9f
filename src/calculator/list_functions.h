#pragma once

#include <string>

#include "calculator/operator_handler.h"
#include "framework/text/real.h"

// The functions whose items stand in square brackets.

namespace mor {

Outcome HandleIf(const OperatorCall& call);    // [condition;then] or [condition;then;else]
Outcome HandleCase(const OperatorCall& call);  // [number of a value;value;value;...]

// Of any number of numbers; HandleSum also joins strings.
Outcome HandleMean(const OperatorCall& call);
Outcome HandleMin(const OperatorCall& call);
Outcome HandleMax(const OperatorCall& call);
Outcome HandleSum(const OperatorCall& call);

// [number], [number;width;decimals] or [number;width;decimals;fill]
Outcome HandleStr(const OperatorCall& call);

// A count or position that no string can have gives the empty string.
Outcome HandleLStr(const std::string& text, Real count);
Outcome HandleRStr(const std::string& text, Real count);
Outcome HandleMStr(const std::string& text, Real position, Real count);
Outcome HandlePos(const std::string& pattern, const std::string& text);

Outcome HandleBit(const OperatorCall& call);  // [word;bit] or [word;bit;bit]
Outcome HandleIntv(Real x, Real lower, Real upper);

}  // namespace mor
