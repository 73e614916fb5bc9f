/*
 * Checks how formulas are parsed and evaluated: priorities, brackets, literals, variables and the
 * choice of error. Tables with fixed answers come first, followed by two runs over generated
 * formulas, one compared with values worked out from expression trees and one that checks only
 * general rules. Both generators have fixed seeds, so a failure can be repeated.
 */
#include "calculator/evaluation.h"

#include <random>

#include "calculator/expression_trees.h"
#include "calculator/formula_cases.h"
#include "framework/text/fields.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using enum FormulaCode;
using Evaluation = BuiltInEngine;

std::string Nested(int depth, char open, char close) {
  return std::string(depth, open) + "1" + std::string(depth, close);
}

// Powers go from left to right, so 2^3^2 is 8^2. MOD comes before the product in 2*7 MOD 4, which
// is 2*3 and not 14 MOD 4.
TEST_F(Evaluation, FollowsTheOrderOfTheTable) {
  Expect({
      {"1+2*3", 7},
      {"(1+2)*3", 9},
      {"8-2-1", 5},
      {"2^3^2", 64},
      {"-2^2", -4},
      {"2*3!", 12},
      {"NOT 1=2 AND 3", 1},
      {"1 OR 1 AND 0", 1},
      // Equal priorities go by their registration, not from left to right.
      {"2*7 MOD 4", 6},
      {"2=2>0", 0},
      // The first error counts, and inner brackets come first.
      {"1/0+(SQR -1)", kOverflow},
      {"(1/0)+(SQR -1)", kDivisionByZero},
      {"1/0+x", kUnknownName},
  });
}

// A prefix operator waits until those that bind tighter have run: in 12/-SQR 4*3 the root and the
// sign come first, then 12/-2, then the product. NOT binds looser than plus, so 2*NOT 0+1 is 2*NOT
// 1.
TEST_F(Evaluation, AWaitingOperatorKeepsItsOperands) {
  Expect({
      {"SQR ABS 16+9", 13},
      {"1+2*SQR ABS 4", 5},
      {"2^-1*3", 1.5},
      {"1+2*MAX[1;2]", 5},
      {"MAX[8;1]-2-1", 5},
      {"-2^-1", -0.5},
      {"12/-SQR 4*3", -18},
      {"NOT 2=SQR ABS 9", 1},
      {"2*NOT 0+1", 0},
      {"SQR ABS 9!", std::sqrt(362880.0)},
      {"MAX[1;MIN[2;3]]", 2},
      {"SUM[SQR ABS 16+9;2*MAX[1;2]]", 17},
  });
}

// A minus subtracts after a value, a closing bracket or a postfix operator, and negates elsewhere.
// There is no such reading for a plus.
TEST_F(Evaluation, AMinusWithoutALeftOperandNegates) {
  Expect({
      {"2--1", 3},
      {"---1", -1},
      {"-(1+2)", -3},
      {"(4)-1", 3},
      {"3!-1", 5},
      {"MAX[1;2]-1", 1},
      {"MAX[1;-2]", 1},
      {"MIN[-1; -SQR 4]", -2},
      {R"(-"a")", kSyntax},
      {"+1", kSyntax},
  });
}

// String parts join only when they touch, so #65"b"#67 is one literal and "a" "b" is an error.
TEST_F(Evaluation, ReadsLiterals) {
  Expect({
      {"1,5", 1.5},
      {" .5e1 ", 5},
      {"1.2.3", kSyntax},
      {"1E123", kSyntax},
      {"1E39", kSyntax},
      {R"("ab""c")", "ab\"c"},
      {R"(#65"b"#67)", "AbC"},
      {"#300", kSyntax},
      {R"("ab)", kSyntax},
      {R"("a" "b")", kSyntax},
  });
}

// Round and square brackets may each be nested 128 deep. The 128 square ones still fail, but with
// kSyntax, because no function stands before them.
TEST_F(Evaluation, NamesWhatIsWrongWithAFormula) {
  Expect({
      {"", kNoData},
      {"  ", kSyntax},
      {"()", kSyntax},
      {"2(3)", kSyntax},
      {"1+", kSyntax},
      {"SQR", kSyntax},
      {"[1;2]", kSyntax},
      {"MAX[(1]+2)", kSyntax},
      {"2*(3", kBracket},
      {"2)", kBracket},
      {"([1", kBracket},
      {Nested(128, '(', ')'), 1},
      {Nested(129, '(', ')'), kBracket},
      {"MAX[]", kBadList},
      {"1;2", kBadList},
      {"MAX[1", kBadList},
      {"1]", kBadList},
      {Nested(128, '[', ']'), kSyntax},
      {Nested(129, '[', ']'), kBadList},
      {"abc", kUnknownName},
      {"1=<2", kUnknownName},
      {"_", kUnknownName},
      {RepeatString(R"("x"*255-)", 8, PartialCopy::kLeftOut) + "#0", kTooManyItems},
  });
}

// Variable 65535 holds 255 characters, hence 20+255 = 275. It is also the highest number that can
// be written.
TEST_F(Evaluation, AsksForVariables) {
  const auto variables = [](int id) -> std::optional<FormulaValue> {
    if (id == 1) return 20;
    if (id == 65535) return std::string(255, 'x');
    return std::nullopt;
  };
  ExpectAnswers(engine,
                {
                    {"$1+LEN $ 65535", 275},
                    {"$2", kWrongVariable},
                    {"$65536", kSyntax},
                    {"$x", kSyntax},
                    {"$", kUnknownName},
                    {RepeatString("$65535", 7, PartialCopy::kLeftOut) + "1", kTooManyItems},
                },
                variables);
}

// The trees write no more brackets than needed, so a wrong priority changes the value. The loop
// ends at the first failure, to keep the output short.
TEST_F(Evaluation, AgreesWithTheExpressionTree) {
  TreeGrower grower;
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    const TreeGrower::Term term = grower.Grow(1 + round % 6);
    Expect({{term.text, term.value.Value()}});
  }
}

// The space after each piece keeps neighbouring names apart. No answer is known here, so the test
// holds to two rules: there is a value exactly when the error is kOk, and a number never exceeds
// 1E30 in size.
TEST_F(Evaluation, AnyJumbleGivesAValueInRangeOrAnError) {
  const std::vector<std::string_view> pieces = SplitFields(
      R"(0|1|.5|255|9E29|1E-29|LIMIT|"1"|""|#0|(|)|(|)|]|;|-|-|+|*|/|^|!|=|<|MOD|SHLB|NOT|SQR|LN|)"
      "EXP|TAN|RND|CUR|CHR|VAL|WORDS|IF[|CASE[|MEAN[|SUM[|STR[|MSTR[|BIT[|$|\xFD|\x01");
  std::mt19937 random(48);
  for (int round = 0; round < 50000; ++round) {
    std::string formula;
    for (int count = 1 + round % 9; count > 0; --count) {
      formula.append(pieces[random() % pieces.size()]).append(" ");
    }
    const std::optional<FormulaValue> value = EvaluateFormula(formula, NoVariables, engine);
    ASSERT_EQ(value.has_value(), engine.State().FormulaError == kOk) << formula;
    if (value && !IsString(*value)) {
      ASSERT_LE(Abs(std::get<Real>(*value)), Real(1E30)) << formula;
    }
  }
}

}  // namespace
}  // namespace mor
