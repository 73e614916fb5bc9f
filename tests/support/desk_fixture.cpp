/*
 * Gives tests a desk of seven windows on scripted devices, and ways to read back what is on its
 * screen. The constructor brings the desk to a drawn state, the test queues keys and calls the
 * code, and the destructor checks that the keys were used up. The readers take window numbers and
 * look the position up in the desk, so tests need no screen coordinates.
 */
#include "support/desk_fixture.h"

#include <algorithm>
#include <utility>

namespace mor {

TestDesk::TestDesk(Terminal& terminal, StatusLineTemplate key_help)
    : Desk(terminal, std::move(key_help)) {}

void TestDesk::ExtendKeyHelp(int /*field*/, int /*kind*/, std::string& text) const {
  AppendOtherWindows(text);
}

// Keeps the kind for tests to look at; the cycle is the same for every kind.
void TestDesk::ChooseWindowCycle(int kind) {
  chosen_kind = kind;
  SetWindowCycle({kFiles, kInfos, kDatabase});
}

bool TestDesk::CreateWindows() {
  // The order must follow the enum, whose numbers start at 1: the first entry is kFiles and the
  // last kInput.
  return AddWindows({
      {.area{2, 4, 42, 21}, .margins{.top = 1}, .wrap_mode = WrapMode::kOverwrite},
      {.area{2, 27, 42, 7}},
      {.area{2, 36, 42, 11}},
      {.area{2, 50, 42, 9}, .margins{.top = 1}},
      {.area{46, 3, 34, 22}},
      {.area{47, 34, 32, 24},
       .margins{1, 1, 1, 1},
       .wrap_mode = WrapMode::kScroll,
       .colours{.ink = Colour::kBlue}},
      {.area{46, 27, 34, 4}},
  });
}

// The windows must exist before they can be drawn or put into a cycle.
DeskTest::DeskTest(StatusLineTemplate key_help) : desk(terminal, std::move(key_help)) {
  desk.CreateWindows();
  desk.DrawDesk();
  desk.ChooseWindowCycle(0);
  desk.SetKeyHelpVariant(0);  // Spares every test the click of the first key wait.
}

// Runs after every test, so keys left in the queue fail it even if all its own checks passed.
DeskTest::~DeskTest() { EXPECT_TRUE(devices.ScriptFinished()) << "Some keys were never asked for"; }

std::string DeskTest::Row(int window, int row) const {
  const CellRect area = desk.GetWindowExtent(window);
  return ScreenText(terminal.graphics, area.At({1, row}), area.width);
}

std::vector<std::string> DeskTest::Rows(int window) const {
  return ScreenLines(terminal.graphics, desk.GetWindowExtent(window));
}

InkAndPaper DeskTest::ColoursAt(int window, Cell inside) const {
  return ScreenColours(terminal.graphics, desk.GetWindowExtent(window).At(inside));
}

// Draws the expected picture over the window and sees whether any pixel of the whole screen
// changes. The copy is put back afterwards, so the call leaves the screen as it was, whatever the
// result.
bool DeskTest::ShowsPicture(const Bytes& screen, Colour border) {
  const Graphics before = terminal.graphics;
  desk.DrawWindowPicture(TestDesk::kScreen, SpectrumScreen(screen), border);
  const bool same = std::ranges::equal(before.Pixels(), terminal.graphics.Pixels());
  terminal.graphics = before;
  return same;
}

}  // namespace mor
