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

enum class ValuePoolMode {
  kSlots,  // Numbers only.
  kItems,  // Numbers and strings, as EvaluateFormula needs them.
};

// The values of one evaluation, in a fixed room. A string is cut at 255 characters.
class ValuePool {
 public:
  ValuePoolMode PoolMode() const { return mode_; }
  void SetPoolMode(ValuePoolMode mode) { mode_ = mode; }

  // Both give nothing when the pool is full, or does not hold values of that kind.
  std::optional<FormulaOperand> Append(const FormulaValue& value);
  std::optional<FormulaOperand> Replace(FormulaOperand operand, const FormulaValue& value);

  FormulaValue Get(FormulaOperand operand) const;

 private:
  bool Admits(const FormulaValue& value) const {
    return mode_ == ValuePoolMode::kItems || !IsString(value);
  }

  ValuePoolMode mode_ = ValuePoolMode::kItems;
  std::array<std::uint8_t, 256 * (1 + Real::kSize)> memory_{};
  ItemBuffer items_{memory_};
};

}  // namespace mor
