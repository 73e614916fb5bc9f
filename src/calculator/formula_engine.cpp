/*
 * Keeps the operators sorted by priority, in a table of fixed capacity whose first count_ slots
 * are in use, and their names in a dictionary. Positions count from 1, so that 0 can mean none. If
 * the memory cannot be had, ready_ is false and nothing can be added.
 */
#include "calculator/formula_engine.h"

#include <algorithm>

#include "calculator/binary_operators.h"
#include "calculator/built_ins.h"
#include "calculator/numeric_functions.h"
#include "framework/memory/guarded.h"

namespace mor {

FormulaEngine::FormulaEngine(const EngineOptions& options) : state_{.range = options.range} {
  ready_ = TryAllocating([&] {
    table_.resize(options.capacity);
    dictionary_.InitNameDictionary(options.dictionary_size);
  });
  if (options.with_constants) AddBuiltInConstants(*this);
  if (options.with_functions) AddBuiltInOperators(*this);
}

bool FormulaEngine::AddFormulaOperator(std::string_view names, const FormulaOperator& entry) {
  if (!ready_ || count_ == Capacity()) return false;
  const auto free_slot = table_.begin() + count_;
  // The new entry goes behind those of equal priority: with 10, 20, 20 and 30 in the table,
  // another 20 gets position 4.
  const auto place = std::ranges::upper_bound(table_.begin(), free_slot, entry.priority, {},
                                              &FormulaOperator::priority);
  const int position = static_cast<int>(place - table_.begin()) + 1;
  // The names come before the move, so a refusal leaves the table as it was.
  if (!dictionary_.RegisterOperatorNames(position, names)) return false;
  std::move_backward(place, free_slot, free_slot + 1);
  *place = entry;
  ++count_;
  UpdateMinusIndexes();
  return true;
}

void FormulaEngine::AddFormulaOperators(std::initializer_list<NamedOperator> operators) {
  for (const auto& [names, entry] : operators) AddFormulaOperator(names, entry);
}

bool FormulaEngine::AddFormulaConstant(std::string_view name, Real value) {
  return ready_ && dictionary_.DictionaryInsert(name, value);
}

int FormulaEngine::FindOperator(const OperatorHandler& handler, OperatorKind kind) const {
  for (int position = 1; position <= Count(); ++position) {
    const FormulaOperator& entry = OperatorAt(position);
    if (entry.handler == handler && entry.kind == kind) return position;
  }
  return 0;
}

// An insertion can shift the minus and NEG to other positions, so both are looked up afresh after
// each one.
void FormulaEngine::UpdateMinusIndexes() {
  minus_index_ = FindOperator(HandleSubtract, OperatorKind::kBinary);
  neg_index_ = FindOperator(HandleNeg, OperatorKind::kPrefix);
}

}  // namespace mor
