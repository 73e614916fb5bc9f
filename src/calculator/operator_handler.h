#pragma once

#include <algorithm>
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
#include "calculator/guarded_arithmetic.h"
#include "calculator/value_pool.h"

namespace mor {

enum class OperatorKind {
  kEmpty,  // A free slot of the table, which is never applied.
  kBinary,
  kPrefix,
  kPostfix,
  kList,  // Its operands follow in square brackets: MAX[1;2].
};

// A result beyond the range: an error with this code, or under SilentOverflow the value +Limit.
struct Saturation {
  FormulaCode code = FormulaCode::kOverflow;

  bool operator==(const Saturation&) const = default;
};

// What an operator makes of its operands.
using Outcome = std::variant<FormulaValue, FormulaCode, Saturation>;

// The outcome of a guarded operation.
inline Outcome OrSaturate(std::optional<Real> result, FormulaCode code = FormulaCode::kOverflow) {
  if (!result) return Saturation{code};
  return *result;
}

struct OperatorCall;

// Computes the operators that were registered with HostOperatorHandler, told apart by their ids.
using HostFunction = std::function<Outcome(const OperatorCall& call)>;

inline Outcome DefaultHostFunction(const OperatorCall& /*call*/) { return FormulaCode::kSyntax; }

// An engine's switches, and what it keeps from one evaluation to the next.
struct FormulaState {
  FormulaRange range;
  bool SilentOverflow = false;   // A result beyond the range becomes +Limit.
  bool SilentStringCut = false;  // A string result is cut at 255 characters.
  bool DigitsInNames = false;    // A name may hold digits after its first letter.
  FormulaCode FormulaError = FormulaCode::kOk;
  HostFunction FormulaHost = DefaultHostFunction;
  std::uint32_t random_seed = 0;
};

struct OperatorCall {
  OperatorKind kind = OperatorKind::kEmpty;  // Both as the operator was registered.
  int id = 0;
  std::span<const FormulaValue> operands;  // In the order written; at least one.
  FormulaState& state;
  ValuePoolMode pool_mode = ValuePoolMode::kItems;

  bool AllowsStrings() const { return pool_mode == ValuePoolMode::kItems; }
  bool HasForbiddenString() const {
    return !AllowsStrings() && std::ranges::any_of(operands, IsString);
  }
};

// A rule is a function whose parameters say what it needs: a Real, a std::string, or a FormulaValue
// of either kind. Any other number of operands is a syntax error, and so is the need for a string
// where none is allowed; any other kind is an illegal argument.
template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(Parameter...), const OperatorCall& call);

// A rule may ask for the engine's range before its operands.
template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(const FormulaRange&, Parameter...), const OperatorCall& call);

// Computes an operator, either by a rule or by a function that wants the whole call. Two handlers
// are equal when they were made of the same function.
class OperatorHandler {
 public:
  template <typename... Parameter>
  OperatorHandler(Outcome (*rule)(Parameter...))
      : compute_([rule](const OperatorCall& call) { return ApplyRule(rule, call); }),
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
  return call.state.FormulaHost(call);
}
inline Outcome EmptyOperatorHandler(const OperatorCall& /*call*/) {
  return FormulaCode::kUnknownName;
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

template <typename... Kind, typename Rule>
Outcome ApplyToOperands(const Rule& rule, const OperatorCall& call) {
  if (call.operands.size() != sizeof...(Kind)) return FormulaCode::kSyntax;
  if ((std::same_as<Kind, std::string> || ...) && !call.AllowsStrings()) {
    return FormulaCode::kSyntax;
  }
  const auto apply = [&]<std::size_t... I>(std::index_sequence<I...>)->Outcome {
    if ((!OperandAs<Kind>(call.operands[I]) || ...)) return FormulaCode::kIllegalArgument;
    return rule(*OperandAs<Kind>(call.operands[I])...);
  };
  return apply(std::index_sequence_for<Kind...>());
}

template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(Parameter...), const OperatorCall& call) {
  return ApplyToOperands<std::decay_t<Parameter>...>(rule, call);
}

template <typename... Parameter>
Outcome ApplyRule(Outcome (*rule)(const FormulaRange&, Parameter...), const OperatorCall& call) {
  return ApplyToOperands<std::decay_t<Parameter>...>(std::bind_front(rule, call.state.range), call);
}

}  // namespace mor
