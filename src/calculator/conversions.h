#pragma once

#include <optional>
#include <string>

#include "calculator/operator_handler.h"
#include "framework/text/real.h"

// The functions between strings and numbers.

namespace mor {

// The number that is left when all characters that cannot belong to one are taken out, clamped.
std::optional<Real> NumberInText(const FormulaRange& range, std::string text);

Outcome HandleVal(const FormulaRange& range, const std::string& text);
Outcome HandleLen(const std::string& text);
Outcome HandleAsc(const std::string& text);
Outcome HandleChr(const OperatorCall& call);

// Between 16-bit words and their digits.
Outcome HandleHex(const OperatorCall& call);
Outcome HandleBin(const OperatorCall& call);
Outcome HandleUnhex(const std::string& digits);
Outcome HandleUnbin(const std::string& digits);

// Groups of up to two, or up to four, hexadecimal digits as characters, the low byte first. Any
// other character ends a group.
Outcome HandleBytes(const std::string& digits);
Outcome HandleWords(const std::string& digits);

}  // namespace mor
