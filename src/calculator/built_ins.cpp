/*
 * Fills an engine with its constants and operators. A row gives the names of one operator, with a
 * bar between alternatives, then its handler, kind and priority; the lower number is applied
 * first. Rows go in one by one, and an equal priority lands behind those already in the table,
 * which the evaluator walks from the front. Moving a row can therefore change what an expression
 * gives.
 */
#include "calculator/built_ins.h"

#include "calculator/binary_operators.h"
#include "calculator/conversions.h"
#include "calculator/guarded_arithmetic.h"
#include "calculator/list_functions.h"
#include "calculator/numeric_functions.h"

namespace mor {
namespace {

using enum OperatorKind;

// Among equal priorities, the order of the rows is the order of application.

void AddFunctions(FormulaEngine& engine) {
  // The postfix signs at 10 come before the functions at 20, so SQR 3! is SQR 6. The functions in
  // turn come before all arithmetic: SQR 4^2 is 2^2, and 1+6 ANDB 3 is 1+2.
  engine.AddFormulaOperators({
      {"SQR|\xFB", {HandleSqr, kPrefix, 20}},  // The root sign.
      {"RCP", {HandleRcp, kPrefix, 20}},
      {"SIN", {HandleSin, kPrefix, 20}},
      {"COS", {HandleCos, kPrefix, 20}},
      {"TAN", {HandleTan, kPrefix, 20}},
      {"ASN", {HandleAsn, kPrefix, 20}},
      {"ACS", {HandleAcs, kPrefix, 20}},
      {"ATN", {HandleAtn, kPrefix, 20}},
      {"EXP", {HandleExp, kPrefix, 20}},
      {"LN", {HandleLn, kPrefix, 20}},
      {"LOG", {HandleLog, kPrefix, 20}},
      {"SGN", {HandleSgn, kPrefix, 20}},
      {"INT", {HandleInt, kPrefix, 20}},
      {"ABS", {HandleAbs, kPrefix, 20}},
      {"SQU", {HandleSqu, kPrefix, 20}},
      {"NOTB", {HandleNotB, kPrefix, 20}},
      {"ANDB", {HandleAndB, kBinary, 20}},
      {"ORB", {HandleOrB, kBinary, 20}},
      {"XORB", {HandleXorB, kBinary, 20}},
      {"SHLB", {HandleShlB, kBinary, 20}},
      {"SHRB", {HandleShrB, kBinary, 20}},
      {"LEN", {HandleLen, kPrefix, 20}},
      {"\xFD", {HandleSqu, kPostfix, 10}},  // A raised 2.
      {"FRAC", {HandleFrac, kPrefix, 20}},
      {"TEN", {HandleTen, kPrefix, 20}},
      {"FACT", {HandleFact, kPrefix, 20}},
      {"!", {HandleFact, kPostfix, 10}},
      {"RND", {HandleRnd, kPrefix, 20}},
      {"CUR", {HandleCur, kPrefix, 20}},
      {"RAD", {HandleRad, kPrefix, 20}},
      {"\xF8", {HandleRad, kPostfix, 10}},  // The degree sign.
      {"VAL", {HandleVal, kPrefix, 20}},
      {"ASC", {HandleAsc, kPrefix, 20}},
      {"CHR", {HandleChr, kPrefix, 20}},
      {"UNHEX", {HandleUnhex, kPrefix, 20}},
      {"UNBIN", {HandleUnbin, kPrefix, 20}},
      {"HEX", {HandleHex, kPrefix, 20}},
      {"BIN", {HandleBin, kPrefix, 20}},
      {"BYTES", {HandleBytes, kPrefix, 20}},
      {"WORDS", {HandleWords, kPrefix, 20}},
  });
}

void AddArithmeticAndLogic(FormulaEngine& engine) {
  // Minus has to stand before plus, and division before multiplication. 5-3+2 is then 2+2 = 4,
  // where a plus going first would leave 5-5; in the same way 12/3*2 is 8 and not 2. NEG waits for
  // the power, so NEG 2^2 is -4, and NOT waits for the comparisons.
  engine.AddFormulaOperators({
      {"^", {HandlePower, kBinary, 30}},
      {"NEG|\xF1", {HandleNeg, kPrefix, 40}},     // Plus or minus.
      {"/|:|\xF6", {HandleDivide, kBinary, 50}},  // The division sign.
      {"MOD", {HandleMod, kBinary, 50}},
      {"*|\xF9|\xFA", {HandleMultiply, kBinary, 50}},  // The two middle dots.
      {"-", {HandleSubtract, kBinary, 60}},
      {"+", {HandleAdd, kBinary, 60}},
      {">", {HandleGreater, kBinary, 70}},
      {"<", {HandleLess, kBinary, 70}},
      {">=|\xF2", {HandleGreaterEqual, kBinary, 70}},  // The same as one sign.
      {"<=|\xF3", {HandleLessEqual, kBinary, 70}},     // Likewise.
      {"=", {HandleEqual, kBinary, 70}},
      {"<>|><", {HandleNotEqual, kBinary, 70}},
      {"\xF7", {HandleApprox, kBinary, 70}},   // Two waves.
      {"NOT|\xAA", {HandleNot, kPrefix, 80}},  // The not sign.
      {"AND|&", {HandleAnd, kBinary, 90}},
      {"OR", {HandleOr, kBinary, 100}},
      {"XOR", {HandleXor, kBinary, 100}},
  });
}

void AddListFunctions(FormulaEngine& engine) {
  // A list function waits until all its items are values, whatever its priority. The high numbers
  // let other operators finish the items in the same pass: 1+2 is already 3 when the turn of MAX
  // comes. IF and CASE also get all items worked out, so an error in any of them ends the
  // evaluation.
  engine.AddFormulaOperators({
      {"MEAN|\xED", {HandleMean, kList, 190}},  // Phi.
      {"MIN", {HandleMin, kList, 190}},
      {"MAX", {HandleMax, kList, 190}},
      {"SUM", {HandleSum, kList, 190}},
      {"STR", {HandleStr, kList, 190}},
      {"LSTR", {HandleLStr, kList, 190}},
      {"RSTR", {HandleRStr, kList, 190}},
      {"MSTR", {HandleMStr, kList, 190}},
      {"POS", {HandlePos, kList, 190}},
      {"BIT", {HandleBit, kList, 190}},
      {"INTV", {HandleIntv, kList, 190}},
      {"IF|?", {HandleIf, kList, 200}},
      {"CASE", {HandleCase, kList, 200}},
  });
}

}  // namespace

void AddBuiltInConstants(FormulaEngine& engine) {
  engine.AddFormulaConstant("PI", kPi);
  engine.AddFormulaConstant("\xE3", kPi);                           // The Greek letter.
  // A bracket whose value reaches the limit counts as an overflow, so this sign serves inside a
  // calculation, such as 1 divided by it.
  engine.AddFormulaConstant("\xEC", engine.State().range.Limit());  // The infinity sign.
  engine.AddFormulaConstant("\xAB", Real(0.5));                     // One half.
  engine.AddFormulaConstant("\xAC", Real(0.25));                    // One quarter.
}

void AddBuiltInOperators(FormulaEngine& engine) {
  AddFunctions(engine);
  AddArithmeticAndLogic(engine);
  AddListFunctions(engine);
}

}  // namespace mor
