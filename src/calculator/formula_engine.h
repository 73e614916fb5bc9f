#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "calculator/name_dictionary.h"
#include "calculator/operator_handler.h"
#include "framework/text/real.h"

namespace mor {

// An entry of the operator table. The default values make a free slot.
struct FormulaOperator {
  OperatorHandler handler = EmptyOperatorHandler;
  OperatorKind kind = OperatorKind::kEmpty;
  int priority = 255;  // Lower ones are applied first.
  int id = 0;          // For a handler that serves several operators.
};

// A row of an operator list.
struct NamedOperator {
  std::string_view names;
  FormulaOperator entry;
};

struct EngineOptions {
  int dictionary_size = 4096;   // In bytes.
  int capacity = 100;           // In operators.
  bool with_constants = false;  // The built-in ones.
  bool with_functions = false;
  FormulaRange range;
};

// The operators and constants that formulas may use; see EvaluateFormula. Operators are applied in
// the order of their table: by priority, and among equals in the order of their registration.
class FormulaEngine {
 public:
  explicit FormulaEngine(const EngineOptions& options = {});

  // False when there was no memory for the table or the dictionary. Such an engine learns no names.
  bool Ready() const { return ready_; }

  // `names` is a field string. These fail without effect when the table or dictionary is full.
  bool AddFormulaOperator(std::string_view names, const FormulaOperator& entry);
  bool AddFormulaConstant(std::string_view name, Real value);
  void AddFormulaOperators(std::initializer_list<NamedOperator> operators);

  int Capacity() const { return static_cast<int>(table_.size()); }
  int Count() const { return count_; }  // The slots behind these are free.
  const FormulaOperator& OperatorAt(int position) const { return table_[position - 1]; }
  const NameDictionary& Dictionary() const { return dictionary_; }

  // The positions of the binary minus and of the negation, or 0. A minus sign needs them both.
  int MinusIndex() const { return minus_index_; }
  int NegIndex() const { return neg_index_; }

  FormulaState& State() { return state_; }
  const FormulaState& State() const { return state_; }

 private:
  int FindOperator(const OperatorHandler& handler, OperatorKind kind) const;
  void UpdateMinusIndexes();

  bool ready_ = false;
  std::vector<FormulaOperator> table_;
  int count_ = 0;
  NameDictionary dictionary_;
  int minus_index_ = 0;
  int neg_index_ = 0;
  FormulaState state_;
};

}  // namespace mor
