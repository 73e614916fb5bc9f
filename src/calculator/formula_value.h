#pragma once

#include <string>
#include <variant>

#include "framework/text/real.h"

namespace mor {

// A number, or a string of at most 255 characters.
using FormulaValue = std::variant<Real, std::string>;

inline bool IsString(const FormulaValue& value) {
  return std::holds_alternative<std::string>(value);
}

}  // namespace mor
