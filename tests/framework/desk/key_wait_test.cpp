/*
 * Tests what a wait for a key does while time goes by: queued keys, shift reports, blinking,
 * blanking and the figure on the message line. Play lays out keys, pauses and checks in order, and
 * WaitForKey uses them up until it has something to return. What is left of a script goes to the
 * next wait.
 */
#include "framework/desk/key_wait.h"

#include "framework/desk/message_line.h"
#include "support/desk_fixture.h"

namespace mor {
namespace {

using namespace std::chrono_literals;

class KeyWait : public DeskTest {
 protected:
  bool ScreenIsBlack() const {
    return std::ranges::all_of(devices.Shown().Pixels(),
                               [](PcColour pixel) { return pixel == PcColour::kBlack; });
  }
  std::string Figure() const { return ScreenText(devices.Shown(), {75, 60}); }
};

TEST_F(KeyWait, TakesQueuedKeysFirstAndDropsThoseThatDoNotFit) {
  TypeAheadQueue& queue = terminal.keys.type_ahead;
  queue.PushKey(Key::kUp);
  for (int count = 0; count < 252; ++count) queue.PushKey(CharKey('a'));
  queue.PushKey(Key::kDown);  // One byte too long.
  queue.PushKey(Key::kShiftChange);
  Play({'z'});

  EXPECT_EQ(WaitForKey(terminal).key, Key::kUp);
  for (int count = 0; count < 252; ++count) ASSERT_EQ(WaitForKey(terminal).key, CharKey('a'));
  // The dropped kDown does not turn up; a kWakeUp stands between the queued keys and the played
  // one.
  EXPECT_EQ(WaitForKey(terminal).key, Key::kWakeUp);
  EXPECT_EQ(WaitForKey(terminal).key, CharKey('z'));
}

TEST_F(KeyWait, ReportsShiftKeysAndShiftedDigitsOnlyWhenAsked) {
  Play({Hold{kAltDown}, Hold{0}, ShiftDigit(3)});
  EXPECT_EQ(WaitForKey(terminal).key, CharKey('#'));

  Play({ShiftDigit(3)});
  const KeyWaitOptions watching{.desk = &desk, .shift_digits = true};
  EXPECT_EQ(WaitForKey(terminal, watching).key, Key::kShiftChange);
  EXPECT_EQ(WaitForKey(terminal, watching).key, Key{0xF300});
}

TEST_F(KeyWait, BlinksEveryHalfSecondAndReturnsWithTheCellsNormal) {
  desk.SetCurrentWindow(TestDesk::kInfos);
  desk.SetWindowColours({.flash = true});
  desk.WindowWriteAt({1, 1}, "ab");
  desk.ResetWindowColours();
  // Writing over the b without flash ends its blinking, so it is the still neighbour to compare
  // with.
  desk.WindowWriteAt({2, 1}, "c");
  const auto paper_is = [this](PcColour paper) {
    return [=, this] {
      EXPECT_EQ(ScreenColours(devices.Shown(), {2, 27}).paper, paper);
      EXPECT_EQ(ScreenColours(devices.Shown(), {3, 27}).paper, PcColour::kLightGrey);
    };
  };
  // The paper changes at 500 ms and back at 1000. The x comes at 1500, on the beat of the next
  // change, yet the cell must be left normal.
  Play({499ms, paper_is(PcColour::kLightGrey), 1ms, paper_is(PcColour::kDarkGrey), 500ms,
        paper_is(PcColour::kLightGrey), 500ms, 'x'});
  WaitForKey(terminal);
  EXPECT_EQ(ColoursAt(TestDesk::kInfos, {1, 1}).paper, PcColour::kLightGrey);
}

TEST_F(KeyWait, BlanksTheScreenAfterTheReactionTimeAndSwallowsTheWakingKey) {
  terminal.screen_saver = {.reaction_minutes = 2};
  // Two minutes are 120 s: nothing at 119, black at 120. kUp only wakes the screen, so the first
  // wait gives kNone and the x is left for the second.
  Play({119s, [&] { EXPECT_FALSE(ScreenIsBlack()); }, 1s, [&] { EXPECT_TRUE(ScreenIsBlack()); },
        Key::kUp, 'x'});
  const KeyWaitResult blanked = WaitForKey(terminal, {.saver_allowed = true});
  EXPECT_EQ(blanked.key, Key::kNone);
  EXPECT_TRUE(blanked.screen_cleared);
  EXPECT_FALSE(blanked.saver_requested);
  EXPECT_EQ(WaitForKey(terminal, {.saver_allowed = true}).key, CharKey('x'));

  terminal.screen_saver.has_program = true;
  Play({2min});
  EXPECT_TRUE(WaitForKey(terminal, {.saver_allowed = true}).saver_requested);
}

TEST_F(KeyWait, KeepsSleepingWhereNoSaverMayRun) {
  // Zero minutes with leave to blank, then one minute without it: either keeps the wait going
  // until the x.
  for (const int minutes : {0, 1}) {
    terminal.screen_saver = {.reaction_minutes = minutes};
    devices.waits = 0;
    Play({3min, 'x'});
    EXPECT_EQ(WaitForKey(terminal, {.saver_allowed = minutes == 0}).key, CharKey('x'));
    // Two waits a second for 180 seconds make 360, and one more brings the key. A busier loop
    // would show here.
    EXPECT_EQ(devices.waits, 3 * 120 + 1);
  }
}

TEST_F(KeyWait, QuestionsTakeOnlyYesNoAndEsc) {
  // Enter and j are passed over and Y is yes; x is passed over and n is no; Esc is no. Had j
  // counted, the second question would have got the Y.
  Play({Key::kEnter, "jY", "x", 'n', Key::kEsc});
  EXPECT_TRUE(AskYesNo(terminal, "Sure?"));
  EXPECT_FALSE(AskYesNo(terminal, "Sure?"));
  EXPECT_FALSE(AskYesNo(terminal, "Really?"));
  EXPECT_EQ(Message(), "Really?");
}

TEST_F(KeyWait, BusyAndProgressShowAtOnceAndGiveWayToTheFreeMemory) {
  Play({'x'});
  WaitForKey(terminal);
  ShowBusy(terminal);
  EXPECT_EQ(Figure(), "BUSY !");
  ShowProgress(terminal, 49.6, /*reset=*/true);
  EXPECT_EQ(ScreenColours(devices.Shown(), {37, 60}).paper, PcColour::kYellow);
  EXPECT_EQ(ScreenColours(devices.Shown(), {38, 60}).paper, PcColour::kLightMagenta);

  // The first step finds the memory where BUSY stood; the second shows that the figure is
  // refreshed while the wait goes on.
  Play({[&] {
          EXPECT_EQ(Figure(), "   640");
          devices.free_mebibytes = 23456;
        },
        [&] { EXPECT_EQ(Figure(), " 23456"); }, 'x'});
  WaitForKey(terminal);
}

}  // namespace
}  // namespace mor
