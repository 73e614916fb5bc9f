/*
 * Feeds formulas written as text to an engine with the built-in operators, functions and
 * constants, and compares the answers with a value, a string or an error code. The rows of a table
 * run from top to bottom on one engine, and a new test starts with a new engine. An expected int
 * must match exactly, while an expected double has some leeway, so -2 and -2.0 ask for different
 * things. LIMIT is the name that the fixture adds for 1E30, the end of the number range.
 */
#include <numbers>

#include "calculator/formula_cases.h"

namespace mor {
namespace {

using enum FormulaCode;
using std::numbers::pi;
using BuiltIns = BuiltInEngine;

// Sums and products beyond 1E30 overflow, so 1E15*1E14 passes with 1E29 and 1E20*1E11 fails, while
// 5E-31 is too small and becomes 0. A literal is clamped instead, as -2E30 shows. Quotients and
// powers that leave the range report kDivisionByZero. MOD takes its sign from the left operand.
TEST_F(BuiltIns, ArithmeticStaysWithinTheRange) {
  Expect({
      {"9E29+9E29", kOverflow},
      {"-9E29-9E29", kOverflow},
      {"1E15*1E14", 1E29},
      {"1E20*1E11", kOverflow},
      {"1E-20*1E-20", 0},
      {"2E-30", 2E-30},
      {"5E-31", 0},
      {"-2E30", -1E30},
      {"7/2", 3.5},
      {"-5/5", -1},
      {"0/0", kDivisionByZero},
      {"1E20/1E-11", kDivisionByZero},
      {"7 MOD 3", 1},
      {"-7 MOD 3", -1},
      {"7 MOD -3", 1},
      {"7.5 MOD 2", 1.5},
      {"5 MOD 0", kDivisionByZero},
      {"1E20 MOD 1E-20", kDivisionByZero},
      {"1E-20 MOD 1E20", 1E-20},
      {"2^10", 1024},
      {"(-2)^3", -8},
      {"(-2)^2", 4},
      {"0^2", 0},
      {"10^29", 1E29},
      {"0^0", kDivisionByZero},
      {"(-8)^0.5", kDivisionByZero},
      {"10^40", kDivisionByZero},
      {"10^-31", kDivisionByZero},
      {"1/\"a\"", kIllegalArgument},
  });
}

// A positive limit as the final answer, or as the value of a bracket, counts as an overflow, but
// the negative limit is a valid answer. That is why several rows negate the result or compare it,
// as in -SQR LIMIT.
TEST_F(BuiltIns, TheLimitBehavesAsInfinity) {
  Expect({
      {"\xEC", kOverflow},     {"(LIMIT)*0", kOverflow},
      {"-LIMIT", -1E30},       {"LIMIT+LIMIT=LIMIT", 1},
      {"-LIMIT-LIMIT", -1E30}, {"LIMIT-LIMIT", 0},
      {"LIMIT*-0.5", -1E30},   {"0*LIMIT", 0},
      {"LIMIT/LIMIT", 1},      {"3/LIMIT", 0},
      {"RCP LIMIT", 0},        {"1^LIMIT", kDivisionByZero},
      {"0^-LIMIT", 0},         {"EXP -LIMIT", 0},
      {"LIMIT>-LIMIT", 1},     {"-SQR LIMIT", -1E30},
      {"-LN LIMIT", -1E30},    {"CUR -LIMIT", -1E30},
      {"RAD -LIMIT", -1E30},   {"MEAN[-LIMIT;1]", -1E30},
      {"STR[LIMIT]", "\xEC"},  {"STR[LIMIT;3;0;\"*\"]", "**\xEC"},
  });
}

// The RND rows expect a fixed sequence, so their order matters and another draw between them would
// shift the answers. Arguments outside a function's domain give kOverflow, except for RCP 0.
// TAN(PI/2) is only compared with 1E11, because the rounded PI/2 yields a huge finite number.
TEST_F(BuiltIns, NumericFunctions) {
  Expect({
      {"INT -2.5", -2},
      {"FRAC -2.5", -0.5},
      {"ABS -3", 3},
      {"SGN -1E-20", -1},
      {"NEG 2", -2},
      {"RCP 4", 0.25},
      {"RCP 0", kDivisionByZero},
      {"SQR 16", 4},
      {"SQR -4", kOverflow},
      {"SQU 3", 9},
      {"SQU 1E20", kOverflow},
      {"CUR -8", -2.0},
      {"CUR 0", 0},
      {"EXP 1", std::numbers::e},
      {"EXP 69.1", kOverflow},
      {"EXP -100", 0},
      {"TEN 3", 1000},
      {"TEN 31", kOverflow},
      {"TEN -31", kOverflow},
      {"LN 2", std::numbers::ln2},
      {"LN 0", kOverflow},
      {"LOG 1000", 3},
      {"LOG -5", kOverflow},
      {"FACT 0", 1},
      {"5!", 120},
      {"FACT 13", 6227020800.0},
      {"FACT 28", 3.04888344611714E29},
      {"FACT 29", kOverflow},
      {"2.5!", kOverflow},
      {"FACT -1", kOverflow},
      {"RAD 180", pi},
      {"SIN RAD 30", 0.5},
      {"COS PI", -1},
      {"TAN(PI/4)", 1.0},
      {"TAN(PI/2)>1E11", 1},
      {"ASN 1", pi / 2},
      {"ACS 1", 0},
      {"ACS -1", pi},
      {"ATN 1", pi / 4},
      {"ASN 1.0001", kOverflow},
      {"ACS -2", kOverflow},
      {"SQR \"4\"", kIllegalArgument},
      {"RND \"4\"", kIllegalArgument},
      {"RND 100", 0},
      {"RND 100", 3},
      {"RND 100", 86},
      {"RND -100", -20},
      {"RND 100", 27},
  });
}

TEST_F(BuiltIns, SignsOfTheCodePage) {
  Expect({
      {"\xE3", pi},
      {"\xAB+\xAC", 0.75},
      {"\xFB 9", 3},
      {"3\xFD", 9},
      {"180\xF8", pi},
      {"\xF1 2", -2},
      {"12:2\xF6 3", 2},
      {"2\xF9 3\xFA 4", 24},
      {"2\xF2 1", 1},
      {"2\xF3 1", 0},
      {"\xAA 0", 1},
      {"\xED[1;3]", 2},
      {"2.4\xF7 1.6", 1},
      {"2.4\xF7 2.6", 0},
      {"-0.7\xF7 0.3", 1},
  });
}

// A number counts as true when its size exceeds 1E-12. Bit operands must lie within 0 to 65535
// before rounding, so 65535.4 is refused. Shift counts wrap at 32, making 5 SHRB 33 a shift by
// one, and results keep 16 bits: 3 SHLB 15 is 98304, which leaves 32768. 43981 is ABCD in hex, so
// its bits 4 to 7 are C, or 12.
TEST_F(BuiltIns, LogicAndBits) {
  Expect({
      {"NOT 5E-13", 1},
      {"NOT -1", 0},
      {"5 AND 3", 1},
      {"5&0", 0},
      {"1E-12 OR 0", 0},
      {"2E-12 OR 0", 1},
      {"1 XOR 2", 0},
      {"0 XOR 2", 1},
      {"\"a\" AND 1", kIllegalArgument},
      {"NOTB 1.4", 65534},
      {"NOTB 65536", kBinaryRange},
      {"12 ANDB 10", 8},
      {"12 ORB 6", 14},
      {"12 XORB 6", 10},
      {"65535.4 ANDB 1", kBinaryRange},
      {"1 XORB -1", kBinaryRange},
      {"3 SHLB 15", 32768},
      {"65535 SHLB 31", 0},
      {"1 SHLB 32", 1},
      {"5 SHRB 33", 2},
      {"BIT[5;0]", 1},
      {"BIT[5;1]", 0},
      {"BIT[43981;4;7]", 12},
      {"BIT[43981;7;4]", 12},
      {"BIT[43981;0;15]", 43981},
      {"BIT[5;16]", kBinaryRange},
      {"BIT[65535.4;0]", kBinaryRange},
      {"BIT[5]", kSyntax},
  });
}

TEST_F(BuiltIns, Comparisons) {
  // Each relation is asked of a smaller, an equal and a larger left operand.
  const std::pair<std::string, int> relations[] = {{"<", 100}, {"<=", 110}, {"=", 10},  {">=", 11},
                                                   {">", 1},   {"<>", 101}, {"><", 101}};
  // The expected number has one decimal digit for each of the three questions: "<=" holds for
  // smaller and equal, which gives 100+10+0 = 110.
  for (const auto& [is, digits] : relations) {
    // 1E-13 counts as equal to 0. In strings a zero byte is an ordinary character, and byte 200
    // ranks above 97 even against a longer string. The last row overflows because the difference
    // of the operands, 1.8E30, is out of range.
    Expect({
        {"100*(-1" + is + "0)+10*(1E-13" + is + "0)+(1" + is + "0)", digits},
        {"100*(#97" + is + "#97#0)+10*(#97" + is + "#97)+(#200" + is + "#97#97)", digits},
        {"#97" + is + "1", kIllegalArgument},
        {"9E29" + is + "-9E29", kOverflow},
    });
  }
}

// Minus removes the characters that occur in the right operand, not a substring: "hello" loses
// both l and o, which leaves "he". A repeat count is rounded, 2.5 to 3, and must itself lie within
// 0 to 255, so even an empty string cannot be repeated 256 times.
TEST_F(BuiltIns, StringOperators) {
  Expect({
      {R"("ab"+"cd")", "abcd"},
      {R"("ab"+1)", kIllegalArgument},
      {R"(1-"ab")", kIllegalArgument},
      {R"("hello"-"lo")", "he"},
      {R"("ab"*2.5)", "ababab"},
      {R"("ab"*0)", ""},
      {R"(3*"ab")", kIllegalArgument},
      {R"("x"*200+"x"*55)", std::string(255, 'x')},
      {R"("x"*200+"x"*56)", kTooLongString},
      {R"("ab"*128)", kTooLongString},
      {R"(""*256)", kTooLongString},
      {R"("ab"*-1)", kTooLongString},
  });
}

// CASE checks its selector before rounding it: 1.6 picks the second value, but 0.7 and 2.4 are
// refused although they would round to 1 and 2. SUM takes its type from the first value and stops
// at the first failure, so a later -9E29 cannot bring an overflow back. INTV lets the upper bound
// win when the bounds are swapped.
TEST_F(BuiltIns, ListsOfValues) {
  Expect({
      {R"(IF[1;"yes";"no"])", "yes"},
      {"?[1E-13;5;6]", 6},
      {R"(IF[0;"a"])", 0},
      {R"(IF[2;"a"])", "a"},
      {R"(IF["x";1;2])", kIllegalArgument},
      {"IF[1]", kSyntax},
      {"IF[1;2;3;4]", kSyntax},
      {R"(CASE[1.6;1;"b"])", "b"},
      {"CASE[0.7;10;20]", kBadList},
      {"CASE[2.4;10;20]", kBadList},
      {"CASE[1]", kBadList},
      {"CASE[#1;1]", kIllegalArgument},
      {"MEAN[1;2;3;4]", 2.5},
      {R"(MEAN["a"])", kIllegalArgument},
      {"MEAN[9E29;9E29]", kOverflow},
      {"MIN[3;1;2]", 1},
      {"MAX[1;3;2]", 3},
      {R"(MAX[2;"a";9])", kIllegalArgument},
      {R"(MIN["a"])", kIllegalArgument},
      {"SUM[1;2;3]", 6},
      {R"(SUM["ab";"cd";"e"])", "abcde"},
      {R"(SUM["a";1])", kIllegalArgument},
      {R"(SUM[1;"a"])", kIllegalArgument},
      {"SUM[9E29;9E29;-9E29]", kOverflow},
      {R"(SUM["x"*255;"y";1])", kTooLongString},
      {"INTV[5;1;3]", 3},
      {"INTV[0;1;3]", 1},
      {"INTV[2;1;3]", 2},
      {"INTV[2;3;1]", 1},
  });
}

// Counts are not treated alike: 0.7 gives LSTR nothing but MSTR one character, and a count that is
// too large gives LSTR the whole string but RSTR an empty one. Positions start at 1, so POS can
// use 0 for not found.
TEST_F(BuiltIns, PartsOfStrings) {
  Expect({
      {R"(LSTR["hello";2])", "he"},
      {R"(LSTR["hi";10])", "hi"},
      {R"(LSTR["hi";0.7])", ""},
      {R"(RSTR["hi";256])", ""},
      {R"(RSTR["hello";3])", "llo"},
      {"LSTR[5;2]", kIllegalArgument},
      {R"(LSTR["hello"])", kSyntax},
      {R"(MSTR["hello";2;3])", "ell"},
      {R"(MSTR["hello";5;10])", "o"},
      {R"(MSTR["hello";7;1])", ""},
      {R"(MSTR["hello";0;2])", ""},
      {R"(MSTR["hello";1;0.7])", "h"},
      {R"(POS["b";"aBb"])", 3},
      {R"(POS["x";"abc"])", 0},
      {R"(POS["";"abc"])", 0},
  });
}

// BYTES takes hex digits in pairs, and a digit left alone makes a byte of its own. WORDS stores
// the low byte first, so 4142 becomes "BA". The expected string with zero bytes needs its explicit
// length, or it would end at the first zero. The last row describes 128 words, or 256 bytes, of
// which 255 are kept.
TEST_F(BuiltIns, Conversions) {
  Expect({
      {"STR[0.5]", "0.5"},
      {"STR[3.25;8;2]", "    3.25"},
      {R"(STR[3.25;8;2;"0x"])", "00003.25"},
      {"STR[2;0;3]", "2"},
      {"STR[2.5;300;-1]", "2.5"},
      {"STR[1;2]", kSyntax},
      {"STR[1;2;3;4]", kIllegalArgument},
      {R"(VAL" $1 2,5")", 12.5},
      {R"(VAL"1e+3")", 1000},
      {R"(VAL"-1E35")", -1E30},
      {R"(VAL"abc")", kInvalidNumber},
      {R"(VAL"1-2")", kInvalidNumber},
      {R"(VAL"1E40")", kInvalidNumber},
      {"VAL 5", kIllegalArgument},
      {R"(LEN"abc")", 3},
      {"ASC#200#1", 200},
      {R"(ASC"")", kRange},
      {"CHR 65.5", "B"},
      {"CHR 255.4", kRange},
      {"HEX 255", "00FF"},
      {"HEX 65535.4", kRange},
      {"BIN 5", "0000000000000101"},
      {R"(UNHEX" ff 00")", 65280},
      {R"(UNHEX"10000")", kInvalidNumber},
      {R"(UNHEX"")", kRange},
      {R"(UNHEX" ")", kInvalidNumber},
      {R"(UNBIN"101")", 5},
      {R"(UNBIN"2")", kInvalidNumber},
      {R"(BYTES"41424")", "AB\x04"},
      {R"(BYTES"a, 43x")", "\nC"},
      {R"(WORDS"41424344")", "BADC"},
      {R"(WORDS"1 2")", std::string("\1\0\2\0", 4)},
      {R"(LEN WORDS("1 "*127+"1"))", 255},
  });
}

// Overflow now yields the limit, even as the answer of a comparison. The RSTR rows show where
// strings are cut: 254 x and "yz" lose the z, and a count of -1 fills 255 characters with "ab", so
// that the last copy ends after its a. Range errors of the bit operators are still reported.
TEST_F(BuiltIns, SilentSwitchesCarryOnWithWhatFits) {
  engine.State().SilentOverflow = true;
  engine.State().SilentStringCut = true;
  Expect({
      {"-1/0", 1E30},
      {"1/(1/0)", 0},
      {"9E29>-9E29", 1E30},
      {"MEAN[9E29;9E29]", 1E30},
      {"NOTB -1", kBinaryRange},
      {R"(RSTR["x"*254+"yz";2])", "xy"},
      {R"(RSTR["ab"*-1;2])", "ba"},
      {R"(LEN SUM["x"*255;"y"])", 255},
  });
}

}  // namespace
}  // namespace mor
