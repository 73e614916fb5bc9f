#include "framework/text/tokens.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(Tokens, TakesOnlyWhatStandsAtTheFront) {
  std::string line = "  <Key>offset";
  EXPECT_FALSE(TakeChar(line, '<'));
  EXPECT_EQ(SkipBlanks(line), 2);
  EXPECT_TRUE(TakeChar(line, '<'));
  EXPECT_FALSE(TakeText(line, "KEY>", LetterCase::kExact));
  EXPECT_TRUE(TakeText(line, "KEY>", LetterCase::kIgnored));
  EXPECT_EQ(TakeKeywordOfList(line, "Yes|No", LetterCase::kIgnored), 0);
  EXPECT_EQ(TakeKeywordOfList(line, "On|Off|Offset", LetterCase::kIgnored), 2);
  EXPECT_TRUE(TakeText(line, "", LetterCase::kExact));
  EXPECT_EQ(line, "set");
  line.clear();
  EXPECT_FALSE(TakeText(line, "", LetterCase::kExact));
}

TEST(Tokens, SplitsInFrontOfTheDelimiter) {
  const struct {
    const char *line, *delimiter;
    SplitOptions options;
    const char *head, *rest;
    bool found, accepted;
  } cases[] = {
      {"Yes, No", ",", {}, "Yes", ", No", true, true},
      {"Yes, No", ",", {.head_bound = 2}, "Ye", ", No", true, true},
      {"Yes", ",", {}, "Yes", "Yes", false, true},
      {"Yes", ",", {.clear_when_absent = true}, "Yes", "", false, true},
      {",No", ",", {}, "", ",No", true, false},
      {",No", ",", {.accept_empty = true}, "", ",No", true, true},
      {"1 TO to", "to", {.letter_case = LetterCase::kIgnored}, "1 ", "TO to", true, true},
      {"top _to to", "to", {.whole_word = true}, "top _to ", "to", true, true},
      {R"("to" to)", "to", {.outside_quotes = true}, R"("to" )", "to", true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    std::string line = test.line;
    const LineSplit split = SplitAtText(line, test.delimiter, test.options);
    EXPECT_EQ(split.head, test.head);
    EXPECT_EQ(line, test.rest);
    EXPECT_EQ(split.found, test.found);
    EXPECT_EQ(split.accepted, test.accepted);
  }
}

TEST(Tokens, SearchPassesOverQuotedPartsAndCodes) {
  const struct {
    const char *pattern, *text;
    int position;
  } cases[] = {
      {",", R"("a"",",X)", 7}, {",", R"("open,)", 0}, {"4", "#44,4", 5}, {"ab", "aAb", 2},
      {"ab", R"(a"ab")", 0},   {"ab", "xa", 0},       {"", "x", 0},
  };
  for (const auto& [pattern, text, position] : cases) {
    EXPECT_EQ(FindOutsideQuotes(1, pattern, text, LetterCase::kIgnored), position) << text;
  }
}

TEST(Tokens, DecodesUpToTheEndOfTheToken) {
  const struct {
    const char* line;
    TokenSyntax syntax;
    const char *text, *rest;
  } cases[] = {
      {R"("X" #66"Z")", {.skip_blanks = true}, "XBZ", ""},
      {R"("X" #66"Z")", {}, "X", R"( #66"Z")"},
      {R"("X"#66)", {.allow_codes = false}, "X", "#66"},
      {R"( "a""b" , "c")", {.skip_blanks = true}, "a\"b", R"( , "c")"},
      {"#0065#255", {}, "A\xFF", ""},
      {" abc", {.skip_blanks = true}, "", " abc"},
      {"", {}, "", ""},
  };
  for (const auto& test : cases) {
    std::string line = test.line;
    EXPECT_EQ(TakeQuotedToken(line, test.syntax), test.text) << test.line;
    EXPECT_EQ(line, test.rest);
  }
}

TEST(Tokens, AMalformedTokenIsLeftInTheLine) {
  for (const char* malformed : {"#", "#x", "#256", "#99999999999", R"("a)", R"("a"")"}) {
    std::string line = malformed;
    EXPECT_EQ(TakeQuotedToken(line), std::nullopt) << malformed;
    EXPECT_EQ(line, malformed);
  }
}

TEST(Tokens, EncodesWhatFitsTheRoom) {
  constexpr TokenCodes kCodes = TokenCodes::kBeyondAscii;
  const struct {
    const char* text;
    TokenCodes codes;
    int room;
    EncodedToken expected;
  } cases[] = {
      {"A\tB", kCodes, 99, {R"("A"#9"B")", 3, true}},
      {"\x7F\xC8", kCodes, 99, {"#127#200", 2, true}},
      {"\x1F\xC8\xFF", TokenCodes::kInvisible, 99, {"#31\"\xC8\"#255", 3, true}},
      {"\t", TokenCodes::kNone, 99, {"\"\t\"", 1, true}},
      {"", kCodes, 2, {R"("")", 0, true}},
      {"", kCodes, 1, {R"(")", 0, false}},
      {"\"", kCodes, 4, {R"("""")", 1, true}},
      {"AB", kCodes, 3, {R"("AB)", 1, false}},
  };
  for (const auto& [text, codes, room, expected] : cases) {
    EXPECT_EQ(EncodeQuotedToken(text, codes, room), expected) << expected.token;
  }
}

TEST(Tokens, EveryCharacterSurvivesEncoding) {
  for (int code = 0; code < 256; ++code) {
    const char character = static_cast<char>(code);
    const std::string text = {character, '1', character, character};
    std::string line = EncodeQuotedToken(text, TokenCodes::kBeyondAscii).token;
    EXPECT_EQ(TakeQuotedToken(line, {.skip_blanks = true}), text) << code;
  }
}

}  // namespace
}  // namespace mor
