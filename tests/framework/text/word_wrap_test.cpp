/*
 * Runs WrapText at a width of 8 over a table of marked-up strings, then compares single lines from
 * WrapCaptionLine and WrapTextLine. In the expected results a line is padded with spaces to the
 * full width.
 */
#include "framework/text/word_wrap.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(WordWrap, FollowsTheMarkup) {
  // "~" ends a line, "_" becomes a space that is no break point, and "\t" sets the indent for the
  // lines that follow until "~" clears it. With "abcdefg \thi" the tab stands at column 8, where
  // an indent would leave no room, so "hi" starts at the left.
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"  ", {}},
      {"one  four", {"one four"}},
      {"one three", {"one     ", "three   "}},
      {"a 0123456789 b", {"a       ", "01234567", "89 b    "}},
      {"01234567 b", {"01234567", "b       "}},
      {"A ~ ~ B~", {"A       ", "        ", "B       "}},
      {"_a b_c d_e", {" a b c  ", "d e     "}},
      {"- \tab cd efg h~ i", {"- ab cd ", "  efg h ", "i       "}},
      // No word is lost, however little room the indent leaves.
      {"abc \td efghij", {"abc d   ", "    efgh", "    ij  "}},
      {"abcdefg \thi", {"abcdefg ", "hi      "}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(WrapText(text, 8, {.HardSpaceChar = '_'}), lines) << text;
  }
  EXPECT_TRUE(WrapText("a", 0).empty());
}

TEST(WordWrap, CentresCaptionsWithTheirOwnBreakCharacter) {
  const WrapSettings settings{.LineBreakChar = '\xFF', .centre = true};
  // "A~ B|C" fills 6 of 9 columns, and the odd one of the 3 spare spaces goes to the right.
  const char* const caption = "A~ B|C\xFF D";
  EXPECT_EQ(WrapCaptionLine(caption, 9, 1, settings), " A~ B C  ");
  EXPECT_EQ(WrapCaptionLine(caption, 9, 2, settings), "    D    ");
  EXPECT_EQ(WrapCaptionLine(caption, 9, 3, settings), "         ");
  EXPECT_EQ(WrapTextLine("B|C", 4, 1), "B|C ");
}

}  // namespace
}  // namespace mor
