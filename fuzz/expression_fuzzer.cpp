// Any text, in BASIC and in the engine's own language, gives a value or an error code.

#include <cmath>
#include <string>

#include "calculator/basic_evaluator.h"
#include "calculator/evaluation.h"
#include "framework/memory/string_bound.h"
#include "framework/text/number_text.h"
#include "fuzzer.h"
#include "support/builders/basic_builder.h"

namespace mor {
namespace {

// A value has to go with kOk, and no value with an error. A string must fit kMaxString, and a
// number must be finite and have a text.
void CheckOutcome(const std::optional<FormulaValue>& value, FormulaCode code) {
  Require(value.has_value() == (code == FormulaCode::kOk), "The value and the code disagree");
  // The code has to be a valid index into the error texts. A negative one turns into a huge number
  // by the cast and fails as well.
  Require(static_cast<std::size_t>(code) < FormulaErrorTexts.size(), "An unknown code");
  if (!value) return;
  if (IsString(*value)) {
    Require(std::ssize(std::get<std::string>(*value)) <= kMaxString, "Too long a string");
  } else {
    const Real number = std::get<Real>(*value);
    Require(std::isfinite(number.Value()), "Not a finite number");
    Require(!RealToShortText(number).empty(), "A number without a text");
  }
}

}  // namespace

// Shows the functions in the forms that they are written in: a number or a string after the name,
// the name between two operands, or a list in brackets. Mutation then has the names to start from,
// which it would hardly hit upon by chance.
std::vector<Bytes> Seeds() {
  std::vector<std::string> formulas{"-(1.5E3+2)*3^2/7<>4",
                                    "\"a\"\"b\"#13+\"c\">\"\"",
                                    "5!+1E-38*9E37",
                                    "STR[PI;9;3]",
                                    "IF[1;\"a\";\"b\"]",
                                    "CASE[2;1;2;3]",
                                    "BIT[5;0]",
                                    "INTV[1;0;2]"};
  for (const std::string name :
       {"SQR", "RCP", "SIN", "COS", "TAN", "ASN",  "ACS",  "ATN",   "EXP",  "LN",
        "LOG", "SGN", "INT", "ABS", "SQU", "TEN",  "RND",  "FRAC",  "CUR",  "RAD",
        "CHR", "HEX", "BIN", "NOT", "NEG", "FACT", "NOTB", "BYTES", "WORDS"}) {
    formulas.push_back(name + " 1");
  }
  for (const std::string name : {"LEN", "VAL", "ASC", "UNHEX", "UNBIN"}) {
    formulas.push_back(name + "\"10\"");
  }
  for (const std::string name : {"MOD", "AND", "XOR", "ANDB", "ORB", "XORB", "SHLB", "SHRB"}) {
    formulas.push_back("9 " + name + " 2");
  }
  for (const std::string name : {"MEAN", "MIN", "MAX", "SUM"}) formulas.push_back(name + "[1;2;3]");
  formulas.insert(formulas.end(), {"LSTR[\"abc\";2]+RSTR[\"abc\";2]", "MSTR[\"abc\";2;1]",
                                   "POS[\"b\";\"abc\"]", Keyword("BIN") + "101+" + Keyword("PI"),
                                   Keyword("VAL$") + Keyword("STR$") + Keyword("LN") + "2"});

  std::vector<Bytes> seeds;
  seeds.reserve(formulas.size());
  for (const std::string& formula : formulas) seeds.emplace_back(formula.begin(), formula.end());
  return seeds;
}

void Fuzz(ByteView input) {
  static BasicEvaluator basic;
  const std::string_view text = AsText(input);
  const std::optional<FormulaValue> basic_value = basic.EvaluateWithKind(text);
  // The error is read here, before the next evaluation by the same evaluator can replace it.
  CheckOutcome(basic_value, basic.FormulaError());
  // No value counts as 1980 and passes, so the check fails only for a number that comes back out
  // of range: the text 5000 must give none.
  const int year = basic.EvaluateNumberInRange(text, {.min = 1980, .max = 2100}).value_or(1980);
  Require(year >= 1980 && year <= 2100, "A number outside its range");

  static FormulaEngine engine({.with_constants = true, .with_functions = true});
  const std::optional<FormulaValue> value = EvaluateFormula(text, NoVariables, engine);
  CheckOutcome(value, engine.State().FormulaError);
}

}  // namespace mor
