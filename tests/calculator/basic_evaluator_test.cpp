/*
 * Checks the calculator's BASIC evaluator against fixed answers, random expression trees and
 * random lines. Formulas are written with keywords in braces, which Tokenised turns into single
 * bytes before they are evaluated. An evaluation gives a value or nothing, and FormulaError then
 * tells how that last evaluation went, so it has to be asked before the next one. The fixture
 * keeps one evaluator for all formulas of a test.
 */
#include "calculator/basic_evaluator.h"

#include <numbers>
#include <random>

#include "calculator/expression_trees.h"
#include "calculator/formula_cases.h"
#include "framework/desk/line_input.h"
#include "framework/text/strings.h"
#include "framework/zx/keywords.h"

namespace mor {
namespace {

using enum FormulaCode;
using std::numbers::pi;

// Turns each keyword in braces into its code.
std::string Tokenised(std::string text) {
  // Blanks are dropped from the keyword's text before it is searched for. The closing brace keeps
  // {VAL} from matching within {VAL$}.
  for (int code = kRndToken; code <= 0xFF; ++code) {
    const std::string keyword = "{" + BlanksRemoved(SpectrumCharText(code, KeywordSet::k48)) + "}";
    for (auto at = text.find(keyword); at != std::string::npos; at = text.find(keyword)) {
      text.replace(at, keyword.size(), 1, static_cast<char>(code));
    }
  }
  return text;
}

class Basic : public testing::Test {
 protected:
  void Expect(FormulaCases cases) {
    for (const FormulaCase& test : cases) {
      const std::optional<FormulaValue> value = basic.EvaluateWithKind(Tokenised(test.formula));
      ExpectAnswer(test, value, basic.FormulaError());
    }
  }

  BasicEvaluator basic;
};

TEST_F(Basic, KnowsItsKeywordsByTheirCodesOnly) {
  // The first case reads as the root of |-16|, plus 9, so 4+9=13: a function takes its operand
  // alone. AND binds tighter than OR, or 1 OR 1 AND 0 would give 0. Spelt out in letters, SQR is
  // an unknown name, as is <= typed as two characters.
  Expect({
      {"{SQR}{ABS}-16+9", 13},
      {"2^-1*3-6/4", 0},
      {"1+2*{SQR}{ABS}4", 5},
      {"{SIN}({PI}/6)", 0.5},
      {"{COS}{PI}", -1},
      {"{TAN}({PI}/4)", 1.0},
      {"{ASN}1", pi / 2},
      {"{ACS}-1", pi},
      {"{ATN}1", pi / 4},
      {"{EXP}1", std::numbers::e},
      {"{LN}2", std::numbers::ln2},
      {"{SGN}-3", -1},
      {"{INT}2.7", 2},
      {"{RND}", 0},
      {"{COPY}2", -2},
      {R"({LEN}"abc")", 3},
      {R"({VAL}"1,5")", 1.5},
      {R"({CODE}"A")", 65},
      {"{CHR$}65", "A"},
      {"(1{<=}2)+(2{<=}2)+(1{>=}2)", 2},
      {"(2{>=}2)+(1{<>}2)+(2{<>}1)", 3},
      {"(1<2)+(2>1)+(2=2)", 3},
      {"{NOT}0", 1},
      {"1{AND}0", 0},
      {"1{OR}1{AND}0", 1},
      {"SQR 4", kUnknownName},
      {"1<=2", kUnknownName},
      {"{PRINT}1", kUnknownName},
      {"$1", kWrongVariable},
  });
}

TEST_F(Basic, AgreesWithTheExpressionTree) {
  TreeGrower grower({.minus = "-",
                     .abs = Tokenised("{ABS}"),
                     .integer = Tokenised("{INT}"),
                     .cos = Tokenised("{COS}"),
                     .sqr = Tokenised("{SQR}")});
  // Sizes 1 to 6 take turns, and the first failure ends the loop, so its formula is not buried
  // under others.
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    const TreeGrower::Term term = grower.Grow(1 + round % 6);
    const std::optional<FormulaValue> value = basic.EvaluateWithKind(term.text);
    ExpectAnswer({term.text, term.value.Value()}, value, basic.FormulaError());
  }
}

TEST_F(Basic, AnyLineGivesAValueInRangeOrAnError) {
  // Bytes of every kind, and lines made mostly of what the keyboard offers in an expression.
  const std::string likely = Tokenised(
      "0123456789.,E+-*/^=<>()[];\"#$ \x18{SQR}{SIN}{TAN}{ASN}{ACS}{LN}{EXP}{INT}{ABS}{SGN}{LEN}"
      "{VAL}{CODE}{CHR$}{VAL$}{STR$}{USR}{PEEK}{IN}{BIN}{NOT}{AND}{OR}{<=}{>=}{<>}{PI}{RND}{COPY}");
  // The fixed seed gives the same lines in each run, so a failure can be repeated. One round in
  // four uses arbitrary bytes.
  std::mt19937 random(255);
  for (int round = 0; round < 20000; ++round) {
    std::string line(1 + random() % kMaxString, ' ');
    for (char& character : line) {
      character = round % 4 == 0 ? static_cast<char>(random()) : likely[random() % likely.size()];
    }
    const std::optional<FormulaValue> value = basic.EvaluateWithKind(line);
    const FormulaCode error = basic.FormulaError();
    ASSERT_EQ(value.has_value(), error == kOk) << line;
    ASSERT_NE(error, kTooLargeList) << line;
    if (value && IsString(*value)) {
      ASSERT_LE(LengthOf(std::get<std::string>(*value)), kMaxString) << line;
    } else if (value) {
      ASSERT_LE(Abs(std::get<Real>(*value)), Real(1E30)) << line;
    }
  }
}

TEST_F(Basic, ComputesTheSpectrumsOwnFunctions) {
  // BIN reads the decimal digits of its operand as bits, at most 16 of them. So 1E15, a one and
  // fifteen zeros, gives 32768, while 1E16 has a digit too many. BIN BIN 1010 first gives 10,
  // whose digits then give 2.
  Expect({
      {"{STR$}1.50", "1.5"},
      {"{STR$}{PI}", "3.14159265359"},
      {R"({STR$}"1")", kIllegalArgument},
      {R"({VAL$}"x1,50")", "1.5"},
      {R"({VAL$}"1E")", kInvalidNumber},
      {"{VAL$}1", kIllegalArgument},
      {R"({USR}"a"+{USR}1+{PEEK}1+{IN}1)", 0},
      {R"({PEEK}"a")", kIllegalArgument},
      {R"({IN}"a")", kIllegalArgument},
      {"{BIN}(1111)", 15},
      {"{BIN} 1111111111111111-{BIN}10", 65533},
      {"{BIN}{BIN}1010", 2},
      {"{BIN}11111111111111111", kSyntax},
      {"{BIN}1E15", 32768},
      {"{BIN}1E16", kSyntax},
      {"{BIN}2", kSyntax},
      {"{BIN}1.1", kSyntax},
      {"{BIN}-1", kSyntax},
  });
}

TEST_F(Basic, AQuotedTextGivesItself) {
  std::vector<std::string> texts = {"", "\"\"", " Jet-Set (2) #1 | [a;b] $1 ",
                                    std::string(252, 'x')};
  for (int code = 0; code <= 0xFF; ++code) {
    const std::string one(1, static_cast<char>(code));
    // The cursor mark is left out because it would be taken for the cursor and not for text.
    if (one[0] != CursorMark) texts.insert(texts.end(), {one, one + "a\"" + one + one});
  }
  for (const std::string& text : texts) {
    std::string line = "\"";
    // A quote inside the text is doubled, so a text of two quotes becomes six in the line. The
    // cursor mark before the last quote must not show up in the result.
    for (const char character : text) line.append(character == '"' ? 2 : 1, character);
    EXPECT_EQ(basic.EvaluateToText(line + CursorMark + '"'), text);
  }
}

// An empty result does not by itself mean an error: here the formula is sound but has the wrong
// kind.
TEST_F(Basic, ANumberIsNoText) {
  EXPECT_EQ(basic.EvaluateToText("12"), std::nullopt);
  EXPECT_EQ(basic.FormulaError(), kOk);
}

TEST_F(Basic, ChecksTheRangeBeforeRounding) {
  const std::string cursor(1, CursorMark);
  const struct {
    std::string line;
    bool allow_empty;
    std::optional<int> year;
    FormulaCode error;
  } cases[] = {
      {"19" + cursor + "85", false, 1985, kOk},
      {"1980", false, 1980, kOk},
      {"2099.5", false, 2100, kOk},
      {"2100.2", false, std::nullopt, kRange},
      {"0", true, std::nullopt, kRange},
      {"\"1985\"", false, std::nullopt, kOk},
      {cursor, true, 0, kOk},
      {cursor, false, std::nullopt, kNoData},
      {" ", true, std::nullopt, kSyntax},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    EXPECT_EQ(basic.EvaluateNumberInRange(test.line, {1980, 2100, test.allow_empty}), test.year);
    EXPECT_EQ(basic.FormulaError(), test.error);
  }
}

}  // namespace
}  // namespace mor
