#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calculator/formula_value.h"
#include "framework/memory/item_buffer.h"

namespace mor {

// A value in the pool.
struct FormulaOperand {
  bool is_string = false;
  int item = 0;
};

// The values of one evaluation, in a fixed room. A string is cut at 255 characters.
class ValuePool {
 public:
  // Both give nothing when the pool is full.
  std::optional<FormulaOperand> Append(const FormulaValue& value);
  std::optional<FormulaOperand> Replace(FormulaOperand operand, const FormulaValue& value);

  FormulaValue Get(FormulaOperand operand) const;

 private:
  std::array<std::uint8_t, 256 * (1 + Real::kSize)> memory_{};
  ItemBuffer items_{memory_};
};

}  // namespace mor
