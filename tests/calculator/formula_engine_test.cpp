/*
 * Checks the engine as a table of names and operators that a host can extend, limit or run short
 * of memory. Operators are registered with their spellings, handler, kind and priority, and
 * formulas then show which of them are known. The last test calls handlers directly instead, to
 * reach a mode that evaluation does not use here.
 */
#include "calculator/formula_engine.h"

#include "calculator/binary_operators.h"
#include "calculator/formula_cases.h"
#include "calculator/numeric_functions.h"
#include "support/failing_allocations.h"

namespace mor {
namespace {

using enum FormulaCode;
using enum OperatorKind;

// Bars separate the spellings of one operator. At first "-3" is an error, because no negation has
// been registered.
TEST(FormulaEngine, NamesFollowTheirOperatorsAsTheTableGrows) {
  FormulaEngine engine;
  engine.AddFormulaOperator("-||MINUS", {HandleSubtract, kBinary, 60});
  ExpectAnswers(engine, {{"5 minus 3", 2}, {"-3", kSyntax}, {"PI", kUnknownName}});

  // Once HandleNeg is registered, a leading minus negates too, even though its own sign is "~".
  // The later entries do not take over "-" or MINUS: -5-6-1 is -12. Long names are cut, so 65
  // letters find a name of 70.
  engine.AddFormulaOperator("~", {HandleNeg, kPrefix, 40});
  engine.AddFormulaOperator("*|-", {HandleMultiply, kBinary, 50});
  engine.AddFormulaConstant("MINUS", 7);
  engine.AddFormulaConstant("=", 7);
  engine.AddFormulaConstant(std::string(70, 'X'), 9);
  ExpectAnswers(engine, {{"-5 minus 3*2-1", -12}, {"=", kSyntax}, {std::string(65, 'x'), 9}});
}

// A refused operator leaves none of its spellings behind and uses no slot, so "/" still fits as
// the second of two. After that "^" fails for lack of a slot, and "AB" for lack of dictionary
// room, where the shorter "A" still fits.
TEST(FormulaEngine, RefusesWhatDoesNotFitAndStaysAsItWas) {
  FormulaEngine engine({.dictionary_size = 19, .capacity = 2});
  EXPECT_TRUE(engine.AddFormulaOperator("+", {HandleAdd, kBinary, 60}));
  EXPECT_FALSE(engine.AddFormulaOperator("*|x|.", {HandleMultiply, kBinary, 50}));
  EXPECT_TRUE(engine.AddFormulaOperator("/", {HandleDivide, kBinary, 50}));
  EXPECT_FALSE(engine.AddFormulaOperator("^", {HandlePower, kBinary, 30}));
  EXPECT_FALSE(engine.AddFormulaConstant("", 2));
  EXPECT_FALSE(engine.AddFormulaConstant("AB", 2));
  EXPECT_TRUE(engine.AddFormulaConstant("A", 2));
  ExpectAnswers(engine, {{"1+6/A", 4}, {"2*2", kUnknownName}, {"2^2", kUnknownName}});
}

// The last number of an entry is the id that the host receives, used here as an index into the
// operands: SECOND has 1 and returns "two". Without a host the call is a syntax error.
TEST(FormulaEngine, HandsHostOperatorsTheirIdAndOperands) {
  FormulaEngine engine;
  engine.AddFormulaOperator("SECOND", {HostOperatorHandler, kList, 10, 1});
  engine.AddFormulaOperator("@", {HostOperatorHandler, kBinary, 20, 0});
  ExpectAnswers(engine, {{"1@2", kSyntax}});

  engine.State().FormulaHost = [](const OperatorCall& call) -> Outcome {
    return call.kind == kPostfix ? "behind" : call.operands[call.id];
  };
  engine.AddFormulaOperator("'", {HostOperatorHandler, kPostfix, 20, 0});
  ExpectAnswers(engine, {{"1@2", 1}, {R"(SECOND[1;"two";3])", "two"}, {"1'", "behind"}});
}

// The switch acts on the next evaluation, with no need to register the names again: sqr4 changes
// from SQR 4 into one unknown name.
TEST(FormulaEngine, ReadsDigitsInNamesOnlyWhenAsked) {
  FormulaEngine engine({.with_functions = true});
  engine.AddFormulaConstant("A_1", 5);
  ExpectAnswers(engine, {{"sqr4", 2}, {"a_1", kUnknownName}});
  engine.State().DigitsInNames = true;
  ExpectAnswers(engine, {{"sqr4", kUnknownName}, {"a_1", 5}});
}

// Even an unused slot has a handler that can be called, and it answers with an error.
TEST(FormulaEngine, NeverAppliesAFreeSlot) {
  FormulaEngine engine({.capacity = 2});
  engine.AddFormulaOperator("~", {});
  ExpectAnswers(engine, {{"~", kSyntax}, {"1~2", kSyntax}});

  const FormulaValue one = 1;
  const FormulaOperator& slot = engine.OperatorAt(2);
  EXPECT_EQ(slot.handler({.operands = {&one, 1}, .state = engine.State()}), Outcome(kUnknownName));
}

TEST(FormulaEngine, WithoutMemoryKnowsNoNames) {
  for (const std::size_t refused_size : {1, 10000}) {  // The table, or only the dictionary.
    // The shortage ends with the lambda, so only the construction lacks memory and the formulas
    // below can allocate again.
    FormulaEngine engine = [&] {
      const auto shortage = FailingAllocations::OfAtLeast(refused_size);
      return FormulaEngine({.with_constants = true, .with_functions = true});
    }();
    EXPECT_FALSE(engine.Ready());
    EXPECT_FALSE(engine.AddFormulaOperator("+", {HandleAdd, kBinary, 60}));
    ExpectAnswers(engine, {{"(7)", 7}, {"1+1", kUnknownName}, {"PI", kUnknownName}});
  }
}

TEST(FormulaEngine, ReportsAnEvaluationThatRunsOutOfMemory) {
  FormulaEngine engine({.with_functions = true});
  // Each round lets a later allocation fail. The loop ends when the formula finishes without
  // reaching the nth one, and that last run must succeed on the same engine, which shows that
  // earlier failures left it usable.
  for (int n = 1;; ++n) {
    const auto shortage = FailingAllocations::Nth(n);
    const bool has_value = EvaluateFormula(R"("ab"*20+CHR 65)", NoVariables, engine).has_value();
    if (shortage.Failures() == 0) break;
    EXPECT_FALSE(has_value);
    EXPECT_EQ(engine.State().FormulaError, kMemory);
  }
  EXPECT_EQ(engine.State().FormulaError, kOk);
}

// The lower end follows the upper one: with 1000 as the limit, 0.001 already counts as 0, and so
// does EXP -7, about 0.0009.
TEST(FormulaEngine, ComputesWithinTheRangeItIsGiven) {
  EngineOptions options{.with_constants = true, .with_functions = true};
  options.range.SetFormulaRange(1000);
  FormulaEngine engine(options);
  ExpectAnswers(engine, {{"-\xEC", -1000},
                         {"-5000", -1000},
                         {"0.001", 0},
                         {"31*32", 992},
                         {"32*32", kOverflow},
                         {"600+600", kOverflow},
                         {"2^10", kDivisionByZero},
                         {"EXP -7", 0},
                         {"-TAN 1.5707", kOverflow},
                         {"STR[1000]", "\xEC"}});
}

// With slots, operators that would take or return strings give kSyntax, and this comes before
// their usual checks: HEX of -1 does not report its range. Operators that refuse a string anyway
// keep kIllegalArgument.
TEST(FormulaEngine, KeepsToNumbersInAPoolOfSlots) {
  const struct {
    std::string name;
    std::vector<FormulaValue> operands;
    Outcome outcome;
  } cases[] = {
      {"+", {1, 2}, 3},
      {"BIT", {5, 2}, 1},
      {"IF", {0, 1, 2}, 2},
      {"+", {1, "a"}, kSyntax},
      {"-", {1, "a"}, kSyntax},
      {"*", {"a", 2}, kSyntax},
      {"=", {"a", "a"}, kSyntax},
      {"LEN", {1}, kSyntax},
      {"HEX", {-1}, kSyntax},
      {"STR", {1}, kSyntax},
      {"LSTR", {1, 1}, kSyntax},
      {"/", {"a", 1}, kIllegalArgument},
      {"IF", {1, "a"}, kIllegalArgument},
      {"CASE", {1, "a"}, kIllegalArgument},
      {"SUM", {"a"}, kIllegalArgument},
  };
  FormulaEngine engine({.with_functions = true});
  ValuePool pool;
  pool.SetPoolMode(ValuePoolMode::kSlots);
  EXPECT_TRUE(pool.Append(1));
  EXPECT_FALSE(pool.Append("a"));
  for (const auto& [name, operands, outcome] : cases) {
    // The names must belong to registered operators, since neither the lookup nor the variant is
    // checked first.
    const auto named = std::get<OperatorPosition>(*engine.Dictionary().DictionaryLookup(name));
    const OperatorCall call{
        .operands = operands, .state = engine.State(), .pool_mode = pool.PoolMode()};
    EXPECT_EQ(engine.OperatorAt(named.position).handler(call), outcome) << name;
  }
}

}  // namespace
}  // namespace mor
