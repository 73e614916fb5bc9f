/*
 * Checks how a text is split into lines and how the text window scrolls over them. The first tests
 * call the splitting functions directly, the others open a text as the current file and read the
 * window back. The window shows 24 lines of 32 characters, and the expected positions follow from
 * that.
 */
#include "spectrum/views/current_file_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Texts : public CurrentFileTest {
 protected:
  // A failed assertion ends this helper but not the test that called it.
  void OpenText(const std::string& text) { ASSERT_TRUE(Open("A.TXT", {text.begin(), text.end()})); }
};

TEST(TextLines, EndWithCrOrInATextWithoutOneWithLf) {
  const std::string long_line(300, 'x');
  // As soon as a text has a CR, an LF ends no line. One right after the CR is left out of the line
  // but still counts for the longest: "\nCDEF" makes 5. A line keeps its first 255 characters,
  // while its full length of 300 is reported.
  const struct {
    std::string text;
    std::vector<std::string> lines;
    int longest;
  } cases[] = {
      {"", {""}, 0},
      {"AB\r\nCDEF\r\nG", {"AB", "CDEF", "G"}, 5},
      {"A\nB\r\rC\r\n", {"A\nB", "", "C", ""}, 3},
      {"A\n\nBCD\n", {"A", "", "BCD", ""}, 3},
      {"A\r" + long_line, {"A", long_line.substr(0, 255)}, 300},
  };
  for (const auto& c : cases) {
    const TextLines split = SplitTextLines(c.text);
    EXPECT_THAT(split.lines, ElementsAreArray(c.lines));
    EXPECT_EQ(split.longest, c.longest) << c.text;
  }
}

TEST(TextLines, ArePartedAtTheMark) {
  // Columns count from 1. From column 2, a width of 7 takes in five characters and two blanks, and
  // the mark covers columns 3 and 4. In the next lines the mark starts left of the view, or lies
  // wholly outside it.
  EXPECT_EQ(SplitMarkedLine("abcdef", 2, 7, {3, 2}), (MarkedLine{"b", "cd", "ef  "}));
  EXPECT_EQ(SplitMarkedLine("abcdef", 4, 2, {3, 2}), (MarkedLine{"", "d", "e"}));
  EXPECT_EQ(SplitMarkedLine("abcdef", 6, 2, {1, 2}), (MarkedLine{"", "", "f "}));
}

TEST_F(Texts, ScrollUpAndDownAsFarAsThereAreLines) {
  std::string text = "1";
  for (int n = 2; n <= 60; ++n) text += "\n" + std::to_string(n);
  // The end mark 1A must not show up behind the last line.
  OpenText(text + "\x1A");
  // The last page starts at 60 - 24 + 1 = 37. The second page down would lead to 26 + 24 = 50 and
  // stops there.
  for (const auto& [scroll, first] : {std::pair{&TextViewLineUp, "1"},
                                      {&TextViewLineDown, "2"},
                                      {&TextViewPageDown, "26"},
                                      {&TextViewPageDown, "37"},
                                      {&TextViewPageUp, "13"},
                                      {&TextViewHome, "1"},
                                      {&TextViewEnd, "37"}}) {
    scroll(text_view);
    EXPECT_EQ(Row(kScreen, 1), first);
  }
  EXPECT_EQ(Row(kScreen, 24), "60");

  OpenText("next");
  EXPECT_THAT(Text(kScreen), ElementsAre("next"));
}

TEST_F(Texts, LongLinesAreClippedAndScrollSideways) {
  OpenText("short\r" + std::string(97, '.') + "end");
  EXPECT_THAT(Text(kScreen), ElementsAre("short", std::string(32, '.')));
  // A step is 16 columns. The longest line has 100, so at most 100 - 32 = 68 can be hidden.
  for (const int hidden : {16, 32, 48, 64, 68, 68}) {
    TextViewScrollRight(text_view);
    EXPECT_EQ(text_view.left_column, hidden);
  }
  EXPECT_THAT(Text(kScreen), ElementsAre("", std::string(29, '.') + "end"));
  TextViewScrollLeft(text_view);
  EXPECT_EQ(text_view.left_column, 52);
}

TEST_F(Texts, AThumbnailHasTwelveLinesOfSixteen) {
  CurrentFileSetVisible(file, false);
  std::string text;
  for (int n = 0; n < 20; ++n) text += "abcdefghijklmnopqrstuvwxyz\r\n";
  OpenText(text);
  EXPECT_TRUE(CurrentFileDrawThumbnail(file, {3, 2}, {}));
  // The thumbnail starts in column 3 of row 2, hence the empty first row and the two blanks.
  std::vector<std::string> expected(13, "  abcdefghijklmnop");
  expected.front() = "";
  EXPECT_EQ(Text(kScreen), expected);
}

}  // namespace
}  // namespace mor
