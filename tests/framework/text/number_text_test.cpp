#include "framework/text/number_text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace mor {
namespace {

constexpr NumberSyntax kEverything{
    .skip_blanks = true, .allow_sign = true, .allow_exponent = true, .comma_as_point = true};

// "value/count", or "fails".
template <typename Number>
std::string Outcome(const std::optional<ParsedNumber<Number>>& parsed) {
  return parsed ? RealToShortText(parsed->value) + '/' + IntToText(parsed->count) : "fails";
}

TEST(NumberText, WritesWholeNumbers) {
  EXPECT_EQ(WordToText(7, 3), "  7");
  EXPECT_EQ(WordToText(65535, 0), "65535");
  EXPECT_EQ(IntToText(-5, 4), "  -5");
  EXPECT_EQ(WordToRadixText(255, Radix::kHexadecimal, 4, '0'), "00FF");
  EXPECT_EQ(WordToRadixText(5, Radix::kBinary, 16, '0'), "0000000000000101");
  EXPECT_EQ(WordToRadixText(65535, Radix::kOctal, 1, ' '), "177777");
  EXPECT_EQ(WordToHex(0x0A4F), "0a4f");
  EXPECT_EQ(AddressText(0x0F3A01C0), "0F3A:01C0");
}

TEST(NumberText, WritesFixedPoint) {
  const struct {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {2.5, 1, 0, "3"},
      {-0.5, 4, 0, "  -1"},
      {2.675, 1, 2, "2.68"},
      {99.996, 7, 2, " 100.00"},
      {-0.004, 1, 2, "0.00"},
      {0.006, 1, 2, "0.01"},
      {0, 1, 0, "0"},
      {2147483647, 11, 0, " 2147483647"},
      {9.1, 1, 15, "9.10000000000"},
  };
  for (const auto& [value, width, decimals, text] : cases) {
    EXPECT_EQ(RealToText(Real(value), width, decimals), text);
  }
}

TEST(NumberText, ShortTextHidesTheNoiseOfTheBinaryForm) {
  const struct {
    Real real;
    const char* text;
  } cases[] = {
      {0, "0"},
      {100, "100"},
      {Real(-2.5), "-2.5"},
      {Real(0.1) + Real(0.2), "0.3"},
      {Real(1.1) * 9, "9.9"},
      {Real(1) / 3, "0.33333333333"},
      {Real(50) / 3, "16.6666666667"},
      {Real(0.1234567890147), "0.12345678901"},
      {Real(std::numbers::pi), "3.14159265359"},
      {Real(123456.789), "123456.789"},
      {999'999'999'999, "999999999999"},
      {Real(0x1p40), "1099511627776"},
      {Real(1E30), "1000000000000000000000000000000"},
      {Real(1E-11), "0.00000000001"},
      {Real(-1E-20), "0"},
      {Real(Real::kLargest), "170141183460000000000000000000000000000"},
  };
  for (const auto& [real, text] : cases) EXPECT_EQ(RealToShortText(real), text);
  EXPECT_EQ(RealToShortText(Real(2.5), 2, 5), "2.50");
  EXPECT_EQ(RealToShortText(20, 3, 0), "20");
}

TEST(NumberText, ATypedNumberOfElevenDigitsIsShownAsTyped) {
  for (std::int64_t digits = 10'000'000'001; digits < 100'000'000'000; digits += 123'456'790) {
    for (const int point : {1, 2, 6, 10}) {
      const std::string text = std::to_string(digits).insert(point, ".");
      EXPECT_EQ(RealToShortText(DecimalToReal(text).value()), text);
    }
  }
}

TEST(NumberText, ReadsAsFarAsEachTypeAllows) {
  const struct {
    const char *text, *word, *integer, *real;
  } cases[] = {
      {"123456", "12345/5", "12345/5", "123456/6"},
      {"  65535 1", "65535/7", "fails", "65535/7"},
      {"65536", "fails", "fails", "65536/5"},
      {"32768", "32768/5", "fails", "32768/5"},
      {"-32768", "fails", "-32768/6", "-32768/6"},
      {"+7", "fails", "7/2", "7/2"},
      {"0,5x", "0/1", "0/1", "0.5/3"},
      {".5", "fails", "fails", "0.5/2"},
      {"5.", "5/1", "5/1", "5/2"},
      {"1e123", "1/1", "1/1", "1000000000000/4"},
      {"25.E-2", "25/2", "25/2", "0.25/6"},
      {"1e+2.5", "1/1", "1/1", "100/4"},
  };
  for (const auto& [text, word, integer, real] : cases) {
    EXPECT_EQ(Outcome(TextToWord(text, kEverything)), word) << text;
    EXPECT_EQ(Outcome(TextToInt(text, kEverything)), integer) << text;
    EXPECT_EQ(Outcome(TextToReal(text, kEverything)), real) << text;
  }
}

TEST(NumberText, RefusesMalformedReals) {
  for (const char* text : {"", "  ", "+", "+-1", "- 1", ".", "-.", "1.2.3", "1,2,", "1e", "1e-",
                           "e5", "2e38", "1e-39", "inf"}) {
    EXPECT_FALSE(TextToReal(text, kEverything)) << text;
  }
  for (const char* text : {"", "1-2", "1.2.", "nan", "1E999"}) {
    EXPECT_FALSE(DecimalToReal(text)) << text;
  }
}

TEST(NumberText, PlainSyntaxTakesNoExtras) {
  EXPECT_EQ(Outcome(TextToReal("1,5")), "1/1");
  EXPECT_EQ(Outcome(TextToReal("1e5")), "1/1");
  EXPECT_FALSE(TextToReal("-1"));
  EXPECT_FALSE(TextToInt(" 1"));
}

TEST(NumberText, TakingDeletesOnlyWhatWasRead) {
  std::string text = "$ 12+x";
  EXPECT_EQ(TakeWord(text, {.position = 2, .skip_blanks = true}), 12);
  EXPECT_FALSE(TakeInt(text, {.position = 2, .allow_sign = true}));
  EXPECT_FALSE(TakeReal(text, {.position = 9}));
  EXPECT_EQ(text, "$+x");
}

TEST(NumberText, ReadsAWholeTextInARadix) {
  EXPECT_EQ(Outcome(RadixTextToWord("fF 00", Radix::kHexadecimal)), "65280/4");
  EXPECT_EQ(Outcome(RadixTextToWord("000001", Radix::kHexadecimal)), "1/6");
  EXPECT_FALSE(RadixTextToWord("12", Radix::kBinary));
  for (const char* text : {"", " ", "FG", "10000", "-1", "0x1"}) {
    EXPECT_FALSE(RadixTextToWord(text, Radix::kHexadecimal)) << text;
  }
}

}  // namespace
}  // namespace mor
