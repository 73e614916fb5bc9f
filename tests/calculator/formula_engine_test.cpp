#include "calculator/formula_engine.h"

#include "calculator/binary_operators.h"
#include "calculator/formula_cases.h"
#include "calculator/numeric_functions.h"

namespace mor {
namespace {

using enum FormulaCode;
using enum OperatorKind;

TEST(FormulaEngine, NamesFollowTheirOperatorsAsTheTableGrows) {
  FormulaEngine engine;
  engine.AddFormulaOperator("-||MINUS", {HandleSubtract, kBinary, 60});
  ExpectAnswers(engine, {{"5 minus 3", 2}, {"-3", kSyntax}, {"PI", kUnknownName}});

  engine.AddFormulaOperator("~", {HandleNeg, kPrefix, 40});
  engine.AddFormulaOperator("*|-", {HandleMultiply, kBinary, 50});
  engine.AddFormulaConstant("MINUS", 7);
  engine.AddFormulaConstant("=", 7);
  engine.AddFormulaConstant(std::string(70, 'X'), 9);
  ExpectAnswers(engine, {{"-5 minus 3*2-1", -12}, {"=", kSyntax}, {std::string(65, 'x'), 9}});
}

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

TEST(FormulaEngine, HandsHostOperatorsTheirIdAndOperands) {
  FormulaEngine engine;
  engine.AddFormulaOperator("SECOND", {HostOperatorHandler, kList, 10, 1});
  engine.AddFormulaOperator("@", {HostOperatorHandler, kBinary, 20, 0});
  ExpectAnswers(engine, {{"1@2", kSyntax}});

  engine.State().FormulaHost = [](int id, std::span<const FormulaValue> values) -> Outcome {
    return values[id];
  };
  ExpectAnswers(engine, {{"1@2", 1}, {R"(SECOND[1;"two";3])", "two"}});
}

TEST(FormulaEngine, ReadsDigitsInNamesOnlyWhenAsked) {
  FormulaEngine engine({.with_functions = true});
  engine.AddFormulaConstant("A_1", 5);
  ExpectAnswers(engine, {{"sqr4", 2}, {"a_1", kUnknownName}});
  engine.State().DigitsInNames = true;
  ExpectAnswers(engine, {{"sqr4", kUnknownName}, {"a_1", 5}});
}

}  // namespace
}  // namespace mor
