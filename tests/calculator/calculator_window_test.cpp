/*
 * Plays keys to the calculator window and then checks the text and colours that it leaves on the
 * desk. A script has to be queued before the window is called, because the window reads its keys
 * until it closes. Checks placed inside the script see the input line at that moment, whereas the
 * answers are read afterwards.
 */
#include "calculator/calculator_window.h"

#include "support/desk_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;

class Calculator : public DeskTest {
 protected:
  // Rows count from 1, so Answers subtracts one to get an index.
  static constexpr int kFirstAnswerRow = 6;

  void Run(const Script& script) {
    Play(script);
    CalculatorWindow(evaluator, input, TestDesk::kScreen);
  }

  // The cursor shows as the letter L.
  Look LineShows(const std::string& text) {
    return [this, text] { EXPECT_EQ(Row(TestDesk::kInput, 4), text); };
  }

  std::vector<std::string> Answers(int count) const {
    const std::vector<std::string> rows = Rows(TestDesk::kScreen);
    return {rows.begin() + kFirstAnswerRow - 1, rows.begin() + kFirstAnswerRow - 1 + count};
  }

  InkAndPaper ColoursOfRow(int row) const { return ColoursAt(TestDesk::kScreen, {1, row}); }

  BasicEvaluator evaluator;
};

TEST_F(Calculator, OffersEachResultAsTheStartOfTheNextLine) {
  Run({"2+2", Key::kEnter, LineShows("4L"), "*", Key::kTab, "h", "9", LineShows("4*SQR 9L"),
       Key::kEnter, Key::kEsc});

  EXPECT_EQ(Row(TestDesk::kScreen, 1), "      *** QUANTOLOGIC ***");
  EXPECT_EQ(Row(TestDesk::kScreen, 4), "  modified for MORVIEW in 1995");
  EXPECT_EQ(ColoursAt(TestDesk::kScreen, {3, 4}).ink, ToPcColour(Colour::kBlue, true));
  EXPECT_EQ(ColoursOfRow(kFirstAnswerRow).ink, ToPcColour(Colour::kBlue, false));
  EXPECT_THAT(Answers(3), ElementsAre("4", "12", ""));
  EXPECT_EQ(Row(TestDesk::kInput, 4), "");
}

// The failed line stays with the cursor at its end, so typing .5 turns 1/0 into 1/0.5, which is 2.
TEST_F(Calculator, ShowsAnErrorInRedAndKeepsTheLineForCorrection) {
  Run({"1/0", Key::kEnter, LineShows("1/0L"), ".5", Key::kEnter, Alt('A'), Key::kEnter});

  EXPECT_THAT(Answers(3), ElementsAre("Division by zero!", "2", ""));
  EXPECT_EQ(ColoursOfRow(kFirstAnswerRow).ink, ToPcColour(Colour::kRed, false));
  EXPECT_EQ(ColoursOfRow(kFirstAnswerRow + 1).ink, ToPcColour(Colour::kBlue, false));
}

// #34 is the quotation mark. The offered line doubles it, so that Enter gives the same string
// again, and End moves the cursor behind the literal before more is typed.
TEST_F(Calculator, OffersAStringSoThatItEvaluatesToItself) {
  Run({"#34+\"a\"", Key::kEnter, LineShows(R"("""aL")"), Key::kEnter, Key::kEnd, "*16", Key::kEnter,
       Key::kEnd, "=#0", Key::kEnter, Key::kEsc});

  const std::string full_row = R"("a"a"a"a"a"a"a"a"a"a"a"a"a"a"a"a)";
  EXPECT_THAT(Answers(4), ElementsAre("\"a", "\"a", full_row, "0"));
}

}  // namespace
}  // namespace mor
