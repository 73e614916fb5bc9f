#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "calculator/formula_error.h"
#include "calculator/formula_value.h"

namespace mor {

// A result beyond the range: an error with this code, or under SilentOverflow the value +Limit.
struct Saturation {
  FormulaCode code = FormulaCode::kOverflow;
};

// What an operator makes of its operands.
using Outcome = std::variant<FormulaValue, FormulaCode, Saturation>;

// The outcome of a guarded operation.
inline Outcome OrSaturate(std::optional<Real> result, FormulaCode code = FormulaCode::kOverflow) {
  if (!result) return Saturation{code};
  return *result;
}

// Computes the operators that were registered with HostOperatorHandler, told apart by their ids.
using HostFunction = std::function<Outcome(int id, std::span<const FormulaValue> values)>;

inline Outcome DefaultHostFunction(int, std::span<const FormulaValue>) {
  return FormulaCode::kSyntax;
}

// An engine's switches, and what it keeps from one evaluation to the next.
struct FormulaState {
  bool SilentOverflow = false;   // A result beyond the range becomes +Limit.
  bool SilentStringCut = false;  // A string result is cut at 255 characters.
  bool DigitsInNames = false;    // A name may hold digits after its first letter.
  FormulaCode FormulaError = FormulaCode::kOk;
  HostFunction FormulaHost = DefaultHostFunction;
  std::uint32_t random_seed = 0;
};

struct OperatorCall {
  int id = 0;                              // As the operator was registered.
  std::span<const FormulaValue> operands;  // In the order written; at least one.
  FormulaState& state;
};

// A rule is a function whose parameters say what it needs: a Real, a std::string, or a FormulaValue
// of either kind. Any other number of operands is a syntax error, any other kind an illegal
// argument.
template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(Parameter...), std::span<const FormulaValue> operands);

// Computes an operator, either by a rule or by a function that wants the whole call. Two handlers
// are equal when they were made of the same function.
class OperatorHandler {
 public:
  template <typename... Parameter>
  OperatorHandler(Outcome (*rule)(Parameter...))
      : compute_([rule](const OperatorCall& call) { return ApplyRule(rule, call.operands); }),
        identity_(reinterpret_cast<Identity>(rule)) {}

  OperatorHandler(Outcome (*function)(const OperatorCall&))
      : compute_(function), identity_(reinterpret_cast<Identity>(function)) {}

  Outcome operator()(const OperatorCall& call) const { return compute_(call); }
  bool operator==(const OperatorHandler& other) const { return identity_ == other.identity_; }

 private:
  using Identity = void (*)();

  std::function<Outcome(const OperatorCall&)> compute_;
  Identity identity_;
};

inline Outcome HostOperatorHandler(const OperatorCall& call) {
  return call.state.FormulaHost(call.id, call.operands);
}

// Null when the operand is of another kind.
template <typename Kind>
const Kind* OperandAs(const FormulaValue& operand) {
  if constexpr (std::same_as<Kind, FormulaValue>) {
    return &operand;
  } else {
    return std::get_if<Kind>(&operand);
  }
}

template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(Parameter...), std::span<const FormulaValue> operands) {
  if (operands.size() != sizeof...(Parameter)) return FormulaCode::kSyntax;
  const auto apply = [&]<std::size_t... I>(std::index_sequence<I...>)->Outcome {
    if ((!OperandAs<std::decay_t<Parameter>>(operands[I]) || ...)) {
      return FormulaCode::kIllegalArgument;
    }
    return rule(*OperandAs<std::decay_t<Parameter>>(operands[I])...);
  };
  return apply(std::index_sequence_for<Parameter...>());
}

}  // namespace mor
