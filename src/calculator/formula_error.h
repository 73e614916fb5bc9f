/*
 * Maps the code that a formula ends with to its message, using the code's number as an index into
 * a table of texts.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mor {

enum class FormulaCode {
  kOk,
  kOverflow,
  kDivisionByZero,
  kNoData,
  kSyntax,
  kBracket,
  kBadList,
  kWrongVariable,
  kBinaryRange,
  kRange,
  kTooManyItems,
  kTooLargeList,
  kTooLongString,
  kMemory,
  kUnknownName,
  kIllegalArgument,
  kInvalidNumber,
};

// In the order of the enumerators. A new code needs its text at the same place: kSyntax is 4, so
// it selects the fifth one.
inline constexpr std::array<std::string_view, 17> FormulaErrorTexts = {
    "O.K.!",
    "Overflow error!",
    "Division by zero!",
    "No data!",
    "Syntax error!",
    "Bracket error!",
    "Error in list!",
    "Wrong variable!",
    "Binary error!",
    "Range error!",
    "Too many items!",
    "Too large list!",
    "Too long string!",
    "Memory error!",
    "Unknown error!",
    "Illegal argument!",
    "Invalid number!",
};

constexpr std::string_view FormulaErrorText(FormulaCode code) {
  return FormulaErrorTexts[static_cast<std::size_t>(code)];
}

}  // namespace mor
