/*
 * Tests windows, paging, key help and the list cursor by what they leave on a simulated screen.
 * The tests call the desk directly, while keys come from a script given to Play. Steps of a script
 * may also be checks, which run in the middle of a call that waits for keys. Text and colours are
 * read back from the cells, with rows counted from 1 and the caption on row 0.
 */
#include "framework/desk/desk.h"

#include "framework/desk/key_wait.h"
#include "framework/desk/list_cursor.h"
#include "support/desk_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;

class Paging : public DeskTest {
 protected:
  // Writes lines that fill their rows, numbered from 1, until told to stop.
  int WriteLines(int count) {
    desk.SetCurrentWindow(TestDesk::kScreen);
    desk.WindowHome();
    for (int line = 1; line <= count; ++line) {
      if (desk.WindowFinishRow(desk.WindowWriteText(std::to_string(line))).stopped) return line;
    }
    return count;
  }

  Step PromptsBelow(const std::string& top_row) {
    return [=, this] {
      EXPECT_EQ(Message(), "(S)croll (N)ew page (Q)uit");
      EXPECT_EQ(Row(TestDesk::kScreen, 1), top_row);
    };
  }
};

TEST_F(Paging, AsksAtTheFirstScrollAndThenOncePerPage) {
  Play({PromptsBelow("1"), 's', PromptsBelow("25"), Key::kEnter});
  EXPECT_EQ(WriteLines(50), 50);
  EXPECT_EQ(Row(TestDesk::kScreen, 23), "50");
  EXPECT_EQ(Message(), "");
}

TEST_F(Paging, NewPageWritesOverTheOldOneAndQuitStopsUntilHomed) {
  Play({'n', PromptsBelow("25"), 'Q'});
  // A new page starts at the top without scrolling: 25 lands on row 1 and 48 on row 24, which
  // leaves 47 on row 23.
  EXPECT_EQ(WriteLines(100), 48);
  EXPECT_TRUE(desk.WindowWriteText(std::string(100, 'x')).stopped);
  EXPECT_EQ(Row(TestDesk::kScreen, 23), "47");

  desk.WindowHome();
  EXPECT_FALSE(desk.WindowWriteText("a").stopped);
}

TEST_F(DeskTest, TextStaysInsideItsWindowAndItsFrameRows) {
  desk.SetCurrentWindow(TestDesk::kInput);
  desk.WindowWriteAt({33, 4}, "abcdef");  // The rest would wrap to the top.
  // The window is 34 columns wide, so column 35 is outside it and the text goes to the top left
  // corner.
  desk.WindowWriteAt({35, 2}, "home");
  desk.WindowGotoXY({1, 3});
  // From column 1 the cursor goes back to column 34 of the row above, so x ends row 2 and y begins
  // row 3.
  desk.WindowCursorBack();
  desk.WindowWriteHere("xy");
  EXPECT_THAT(Rows(TestDesk::kInput),
              ElementsAre("home", std::string(33, ' ') + "x", "y", std::string(32, ' ') + "ab"));

  desk.SetCurrentWindow(TestDesk::kFiles);
  desk.WindowWriteCaption("C:\\");
  EXPECT_EQ(Row(TestDesk::kFiles, 0), std::string(19, ' ') + "C:\\");
  EXPECT_EQ(ColoursAt(TestDesk::kFiles, {1, 0}).paper, PcColour::kMagenta);
}

TEST_F(DeskTest, BoxesHaveTheirBevelAndTheActiveOneItsFrame) {
  using enum PcColour;
  // The bevel of BLOCKS spans x 352..639 and y 8..199.
  const std::pair<Point, PcColour> pixels[] = {
      {{400, 8}, kDarkGrey},    {{400, 12}, kWhite},      {{400, 15}, kLightGrey},
      {{639, 99}, kDarkGrey},   {{635, 99}, kWhite},      {{636, 11}, kDarkGrey},
      {{352, 99}, kLightGrey},  {{355, 99}, kBlack},      {{400, 195}, kBlack},
      {{400, 199}, kLightGrey}, {{355, 196}, kLightGrey}, {{3, 99}, kYellow},  // FILES
  };
  for (const auto& [at, colour] : pixels) {
    EXPECT_EQ(terminal.graphics.Pixel(at), colour) << at.x << "," << at.y;
  }
}

TEST_F(DeskTest, TheCycleGoesRoundAndLeavesNoFrameBehind) {
  // Draws the help first, so that the copy to compare with already has it.
  desk.RefreshKeyHelp(0);
  const Graphics before = terminal.graphics;
  std::vector<int> visited;
  // The keys lead from window 1 to 3, 1, 2, 3 and 1. They must end where they began, or the pixels
  // could not match.
  for (const Key key : {Key::kShiftTab, Key::kTab, Key::kTab, Key::kTab, Key::kTab}) {
    EXPECT_TRUE(desk.ActivateWindowByKey(key, 0));
    visited.push_back(desk.ActiveWindow());
    // Makes the input window active for this pass only; the next key goes on from the window just
    // visited.
    const ActiveWindowScope editing(desk, TestDesk::kInput);
    EXPECT_EQ(desk.ActiveWindow(), TestDesk::kInput);
  }
  EXPECT_THAT(visited, ElementsAre(3, 1, 2, 3, 1));
  EXPECT_FALSE(desk.ActivateWindow(TestDesk::kScreen, 0));
  EXPECT_TRUE(std::ranges::equal(before.Pixels(), terminal.graphics.Pixels()));

  desk.SetWindowCycle({TestDesk::kInfos});
  EXPECT_FALSE(desk.ActivateNextWindow(0));
  EXPECT_EQ(desk.AddWindow({}), 8);
  EXPECT_EQ(desk.AddWindow({}), std::nullopt);
}

class KeyHelp : public DeskTest {
 protected:
  // Bars part the texts for plain, Ctrl and Alt. Brackets mark a key, ~ says that there is none,
  // and $ brings in the other windows' names: with Alt held, "[X]-it$" reads "X-it TWO SIX".
  KeyHelp()
      : DeskTest({{"ONE:|C+|A+", {{0, "[F2]-add|~|[X]-it$"}, {3, "three"}}, "ONE"},
                  {"TWO:", {}, "TWO"},
                  {"SIX:", {}, "SIX"}}) {}

  std::string Words() const {
    std::string text = Message();
    const auto gaps =
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == a; });
    text.erase(gaps, text.end());
    return text;
  }
};

TEST_F(KeyHelp, FallsBackToTheNearestLowerKindAndColoursTheKeys) {
  // Window ONE has texts for kinds 0 and 3 only, so 99 falls to 3 and 2 falls to 0.
  for (const auto& [kind, words] :
       {std::pair{3, "ONE: three"}, std::pair{99, "ONE: three"}, std::pair{2, "ONE: F2-add"}}) {
    desk.RefreshKeyHelp(kind);
    EXPECT_EQ(Words(), words);
  }
  EXPECT_EQ(ScreenText(terminal.graphics, {37, 60}, 6), "F2-add");
  // Column 38 holds the 2 of F2 and column 39 the dash after it, so only the key is set off.
  EXPECT_EQ(ScreenColours(terminal.graphics, {38, 60}),
            (InkAndPaper{PcColour::kWhite, PcColour::kLightBlue}));
  EXPECT_EQ(ScreenColours(terminal.graphics, {39, 60}),
            (InkAndPaper{PcColour::kBrown, PcColour::kBlue}));

  EXPECT_TRUE(desk.ActivateWindowByKey(Alt('S'), 0));
  EXPECT_EQ(Words(), "SIX:");
}

TEST_F(KeyHelp, FollowsCtrlAndAltWithAClick) {
  const std::pair<std::uint8_t, std::string> cases[] = {{kCtrlDown, "C+ *** no key! ***"},
                                                        {kAltDown, "A+ X-it TWO SIX"},
                                                        {kAltDown | kCtrlDown, ""},
                                                        {0, "ONE: F2-add"}};
  for (const auto& [held, words] : cases) {
    Play({Hold{held}});
    EXPECT_EQ(WaitForKey(terminal, {.desk = &desk}).key, Key::kShiftChange);
    EXPECT_EQ(Words(), words);
  }
  EXPECT_EQ(devices.tones, std::vector(4, Tone{2000, 10}));
}

TEST(ListCursor, ScrollsOnlyAsFarAsItMustAndStopsAtTheEnds) {
  using enum ScrollCommand;
  // The view shows entries top + 1 to top + 10. Page down from 1 gives 11, and a top of 1 is just
  // enough to show it. Page up from 25 gives 15, which needs a top of 14.
  const std::tuple<ScrollCommand, ListChange, int, int> moves[] = {
      {kUp, ListChange::kNone, 1, 0},      {kPageDown, ListChange::kPage, 11, 1},
      {kUp, ListChange::kCursor, 10, 1},   {kEnd, ListChange::kPage, 25, 15},
      {kDown, ListChange::kNone, 25, 15},  {kPageUp, ListChange::kPage, 15, 14},
      {kRight, ListChange::kNone, 15, 14}, {kHome, ListChange::kPage, 1, 0}};
  ListCursor cursor;
  for (const auto& [command, change, current, top] : moves) {
    EXPECT_EQ(cursor.Move(command, {.count = 25, .height = 10}), change);
    EXPECT_EQ(std::pair(cursor.current, cursor.top), std::pair(current, top));
  }
  EXPECT_EQ(cursor.Move(kEnd, {.count = 0, .height = 10}), ListChange::kNone);
  // 9 + 10 would be 19, but the last page of 25 entries has a top of 25 - 10 = 15. In the shorter
  // list 5 - 10 is held at 0.
  EXPECT_EQ(ScrolledTop(9, kPageDown, {.count = 25, .height = 10}), 15);
  EXPECT_EQ(ScrolledTop(0, kEnd, {.count = 5, .height = 10}), 0);
}

}  // namespace
}  // namespace mor
