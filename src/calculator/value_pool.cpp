/*
 * Stores the numbers and strings of an evaluation as byte items in one buffer, and hands out
 * operands that pair an item's number with the kind of its value. The bytes do not tell the kind,
 * so Get relies on the flag in the operand: after a Replace, use the operand it returns.
 */
#include "calculator/value_pool.h"

#include "framework/text/strings.h"

namespace mor {
namespace {

Bytes Encoded(const FormulaValue& value) {
  if (IsString(value)) {
    const std::string text = LeftPart(std::get<std::string>(value), kMaxString);
    return {text.begin(), text.end()};
  }
  const auto number = std::get<Real>(value).ToBytes();
  return {number.begin(), number.end()};
}

}  // namespace

std::optional<FormulaOperand> ValuePool::Append(const FormulaValue& value) {
  if (!Admits(value) || !ItemBufferAppend(items_, Encoded(value))) return std::nullopt;
  // The count after appending is the new item's number, so the first item is 1.
  return FormulaOperand{IsString(value), ItemBufferCount(items_)};
}

std::optional<FormulaOperand> ValuePool::Replace(FormulaOperand operand,
                                                 const FormulaValue& value) {
  if (!Admits(value) || !ItemBufferPut(items_, operand.item, Encoded(value))) return std::nullopt;
  return FormulaOperand{IsString(value), operand.item};
}

FormulaValue ValuePool::Get(FormulaOperand operand) const {
  if (operand.is_string) return ItemBufferGet(items_, operand.item);
  return Real::FromBytes(ItemBufferLocate(items_, operand.item)->data.first<Real::kSize>());
}

}  // namespace mor
