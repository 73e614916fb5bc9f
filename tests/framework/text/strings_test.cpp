#include "framework/text/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace mor {
namespace {

TEST(Strings, OnlyAsciiLettersHaveACase) {
  EXPECT_EQ(UpperCaseOf("`az{ 1\x84\xE1"), "`AZ{ 1\x84\xE1");
}

TEST(Strings, BuiltStringsKeepToTheirWidthAndBound) {
  EXPECT_EQ(LeftInField("abc", 5), "abc  ");
  EXPECT_EQ(LeftInField("abc", 2), "ab");
  EXPECT_EQ(RightAligned("abc", 2), "abc");
  EXPECT_EQ(LeftPart("abc", 9) + RightPart("abc", 2) + RightPart("de", 9), "abcbcde");
  EXPECT_EQ(Blanks(-1) + LeftPart("abc", -1) + RightPart("abc", -1) + Centred("abc", -1), "");
  EXPECT_EQ(Blanks(300).size(), 255U);
  EXPECT_EQ(RepeatString("ab", 2, PartialCopy::kAllowed), "abab");
  EXPECT_EQ(RepeatString("ab", 200, PartialCopy::kLeftOut).size(), 254U);
  EXPECT_EQ(RepeatString("ab", 200, PartialCopy::kAllowed).substr(252), "aba");
  EXPECT_EQ(RepeatString("", 5, PartialCopy::kLeftOut), "");
  EXPECT_EQ(CommandLineText(std::vector<std::string>{"", "/D=A", "b"}, "|"), "|/D=A|b");
}

TEST(Strings, CentringPutsTheOddCharacterOnTheRight) {
  EXPECT_EQ(Centred("ab", 5), " ab  ");
  EXPECT_EQ(Centred("", 2), "  ");
  EXPECT_EQ(Centred("abcdefg", 3), "cde");
  EXPECT_EQ(Centred("abcdefg", 4), "bcde");

  std::string text = "abcd";
  CentreIn(text, 3, Overlong::kKeepAll);
  CentreIn(text, 20, Overlong::kKeepAll, 6);
  EXPECT_EQ(text, " abcd ");
}

TEST(Strings, EditsInPlace) {
  using Text = std::string;
  const struct {
    Text before;
    void (*edit)(Text&);
    Text after;
  } cases[] = {
      {" a b ", TrimLeft, "a b "},
      {" a b ", TrimRight, " a b"},
      {"  ", TrimLeft, ""},
      {"  ", TrimRight, ""},
      {" a b ", RemoveBlanks, "ab"},
      {"", DeleteFirstChar, ""},
      {"", DeleteLastChar, ""},
      {"abc", DeleteLastChar, "ab"},
      {"abc", [](Text& s) { DeleteLeft(s, 9); }, ""},
      {"abc", [](Text& s) { DeleteCharAt(s, 2); }, "ac"},
      {"abc", [](Text& s) { DeleteCharAt(s, 5); }, "abc"},
      {"abc", [](Text& s) { PadTo(s, 9, 4); }, "abc "},
      {"abc", [](Text& s) { PrependChar('x', s, 3); }, "xab"},
      {"abc", [](Text& s) { PrependString("vwxyz", s, 4); }, "vwxy"},
      {"abc", [](Text& s) { InsertCharAt('x', s, 4); }, "abcx"},
      {"abc", [](Text& s) { InsertCharAt('x', s, 4, 3); }, "abc"},
      {"abc", [](Text& s) { InsertCharAt('x', s, 5); }, "abc"},
      {"abc", [](Text& s) { InsertCharAt('x', s, 0); }, "abc"},
      {"a-b+\xFF", [](Text& s) { RemoveChars(s, "\xFF-"); }, "ab+"},
      {"~\x7F\x80\x81\xFF",
       [](Text& s) { KeepCharsInSet(s, CharSet::Range(127, 255) - CharSet("\x81")); },
       "\x7F\x80\xFF"},
  };
  for (const auto& test : cases) {
    Text text = test.before;
    test.edit(text);
    EXPECT_EQ(text, test.after) << "case " << &test - cases;
  }
}

TEST(Strings, AppendsReportWhatTheyCut) {
  std::string text = "ab";
  EXPECT_TRUE(AppendString(text, "c", 3));
  EXPECT_FALSE(AppendString(text, "def", 4));
  EXPECT_TRUE(AppendString(text, "", 4));
  EXPECT_FALSE(AppendBlank(text, 4));
  EXPECT_FALSE(AppendChars(text, '.', 3, 6));
  EXPECT_TRUE(AppendWordChars(text, 0x3231, 8));
  EXPECT_FALSE(AppendWordChars(text, 0x3433, 9));
  EXPECT_EQ(text, "abcd..123");
}

TEST(Strings, SearchesGivePositionsFromOne) {
  const struct {
    int from;
    std::string_view pattern, text;
    int exact, ignoring_case;
  } cases[] = {
      {1, "AAB", "AAAB", 2, 2}, {1, "ab", "xAB", 0, 2}, {2, "ab", "abab", 3, 3},
      {0, "a", "a", 0, 0},      {3, "a", "a", 0, 0},    {1, "", "a", 0, 0},
      {1, "abc", "ab", 0, 0},
  };
  for (const auto& [from, pattern, text, exact, ignoring_case] : cases) {
    EXPECT_EQ(FindText(from, pattern, text, LetterCase::kExact), exact) << text;
    EXPECT_EQ(FindText(from, pattern, text, LetterCase::kIgnored), ignoring_case) << text;
  }
  EXPECT_EQ(CharPos('b', "abb"), 2);
  EXPECT_EQ(CharPos('c', "abb"), 0);
  EXPECT_EQ(PairPos(0x4241, "BAAB"), 3);
}

}  // namespace
}  // namespace mor
