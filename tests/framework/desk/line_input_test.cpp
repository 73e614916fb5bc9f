/*
 * Tests the line editor by whole editing sessions. Edit turns "_" into the cursor mark, plays a
 * script into ReadSpectrumLine, which changes the text in place, and turns the mark back, so one
 * string shows both text and cursor. A member keeps whether the line was accepted. Checks within a
 * script look at the input window while the line is still being edited.
 */
#include "framework/desk/line_input.h"

#include "framework/text/strings.h"
#include "support/desk_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;

constexpr LineInputOptions kSpectrumEdit{.clear_at_start = true, .spectrum_keys = true};

// In these tests "_" stands for the cursor mark.
class LineInput : public DeskTest {
 protected:
  std::string Edit(std::string text, const Script& script, const LineInputOptions& options) {
    ReplaceChar(text, '_', CursorMark);
    Play(script);
    accepted = ReadSpectrumLine(text, options, input);
    ReplaceChar(text, CursorMark, '_');
    return text;
  }

  Step Shows(const std::string& last_row) {
    return [=, this] { EXPECT_EQ(Row(TestDesk::kInput, 4), last_row); };
  }

  bool accepted = false;
};

TEST_F(LineInput, KeysGiveWhatTheirModeSays) {
  using enum Key;
  const Step extend = Hold{kLeftShiftDown | kAltDown};
  // Two to trace: after abc, the keys Left, Backspace, Home and Delete leave only c, and x goes
  // before it. In the last case Shift and 9 begin graphics, where 2 adds a character, 0 takes it
  // off again and 9 ends them, so the final a is a plain letter.
  const std::pair<Script, std::string> cases[] = {
      {{"aZ5;\x84", kUp, kF2, Ctrl('X')}, "aZ5;\x84_"},
      {{"abc", kLeft, kBackspace, kHome, kDelete, kLeft, 'x', kEnd, kRight, kDelete}, "xc_"},
      {{"abc", ShiftDigit(5), ShiftDigit(5), ShiftDigit(8), ShiftDigit(0)}, "a_c"},
      {{ShiftDigit(1), ShiftDigit(7), ShiftDigit(4)}, "\x14\x01_"},
      {{Alt('Q'), Alt('P'), Alt('8'), Alt('2')}, "\xC7\"(@_"},
      {{kTab, "qq", kTab, Alt('Z'), kTab, kTab, 'q'}, "\xB2q\xD7q_"},
      {{kTab, "33", kTab, ShiftDigit(9), kTab, Alt('0')}, "\x11\x03\x33\x12\x01\xD0_"},
      {{extend, Hold{0}, 'm', extend, Hold{0}, extend, Hold{0}, 'm'}, "\xA7m_"},
      {{extend, Alt('J'), Alt('J'), Hold{0}, 'm'}, "\xAE-m_"},
      {{ShiftDigit(9), "aU18", ShiftDigit(1), Alt('8'), kTab, "20", "9a"},
       "\x90\xA4\x81\x80\x8E\x8F\x61_"},
  };
  for (auto [script, expected] : cases) {
    script.emplace_back(kEnter);
    EXPECT_EQ(Edit("_", script, kSpectrumEdit), expected);
    EXPECT_TRUE(accepted);
  }
  // Without Spectrum keys Shift and 5 is a percent sign, not a move, and Alt and Q gives nothing.
  EXPECT_EQ(Edit("_", {ShiftDigit(5), Alt('Q'), kEnter}, kPlainEdit), "%_");
}

TEST_F(LineInput, ShowsTheModeKeywordsAndColours) {
  // The paper code takes no cell of its own: "1 AND " fills six columns and the new paper starts
  // at the seventh.
  const auto after_paper_code = [&] {
    EXPECT_EQ(ColoursAt(TestDesk::kInput, {1, 4}).paper, PcColour::kLightGrey);
    EXPECT_EQ(ColoursAt(TestDesk::kInput, {7, 4}).paper, PcColour::kMagenta);
    EXPECT_TRUE(terminal.flash_map.IsMarked({52, 30}));
    EXPECT_FALSE(terminal.flash_map.IsMarked({51, 30}));
  };
  // Tab and 3 put in a code of two bytes, so one Backspace leaves half of it, shown as "?".
  Edit("1_",
       {Shows("1L"), Hold{kCapsLockOn}, Shows("1C"), Hold{0}, Alt('Y'), Key::kTab, Shows("1 AND E"),
        '3', after_paper_code, Key::kBackspace, Shows("1 AND ?L"), ShiftDigit(9), Shows("1 AND ?G"),
        Key::kEsc},
       kSpectrumEdit);
  EXPECT_FALSE(accepted);
}

TEST_F(LineInput, StopGivesUpUnlessItIsQuoted) {
  Edit("_", {Alt('A'), Key::kEnter}, kSpectrumEdit);
  EXPECT_FALSE(accepted);
  Edit("_", {'"', Alt('A'), Key::kEnter}, kSpectrumEdit);
  EXPECT_TRUE(accepted);
}

TEST_F(LineInput, AQuotedTextIsAcceptedOnlyInQuotesAndTypingReplacesIt) {
  // End goes past the closing quote, where Enter is refused; Left goes back inside, and there it
  // is taken.
  EXPECT_EQ(Edit("\"a_\"", {Key::kEnd, Key::kEnter, Key::kLeft, Key::kEnter}, kPlainEdit),
            "\"a_\"");
  EXPECT_THAT(Rows(TestDesk::kInput), testing::Each(""));

  terminal.keys.type_ahead.PushKey(CharKey('x'));
  EXPECT_EQ(Edit("\"old_\"", {Key::kEnter}, kPlainEdit), "\"x_\"");
  terminal.keys.type_ahead.PushKey(CharKey('2'));
  EXPECT_EQ(Edit("1984_", {Key::kEnter}, kPlainEdit), "2_");

  EXPECT_EQ(QuotedForEditing("7\" disc"), "\"7\"\" disc\x18\"");
  // The text here is the cursor mark itself, so it is written by its code, 0x18 = 24, to keep it
  // apart from the real cursor.
  EXPECT_EQ(QuotedForEditing({&CursorMark, 1}), "\"\"#24\"\x18\"");
}

TEST_F(LineInput, GrowsUpwardsAndLeavesNothingBehindWhenItShrinks) {
  const std::string row(33, 'a');
  // 33 letters and the mode letter fill the 34 columns, so the b pushes the mode letter to a row
  // of its own.
  Edit(row + "_", {Shows(row + "L"), 'b', Shows("L"), Key::kBackspace, Key::kEnter}, kSpectrumEdit);
  EXPECT_THAT(Rows(TestDesk::kInput), ElementsAre("", "", row + "L", ""));
}

TEST_F(LineInput, RefusesWhatTheWindowOrAStringCannotHold) {
  const std::string nearly_full(130, 'a');
  // Four rows of 34 make 136 cells, and one stays free: 130 letters, bcde and the cursor are 135.
  // STOP is refused because its shown letters count, though it is a single byte.
  EXPECT_EQ(Edit(nearly_full + "_", {Alt('A'), "bcdef", Key::kEnter}, kSpectrumEdit),
            nearly_full + "bcde_");
  // With the cursor this is 137 from the start, so the two characters before the cursor are given
  // up.
  EXPECT_EQ(Edit("xy_" + nearly_full + "bcde", {Key::kEnter}, kSpectrumEdit),
            "_" + nearly_full + "bcde");

  input.window = TestDesk::kFiles;
  const std::string long_text(251, 'a');
  // Here the string sets the limit, at 255 bytes: 251 letters, two quotes and the mark are 254, so
  // b fits and c does not.
  EXPECT_EQ(Edit('"' + long_text + "_\"", {"bc", Key::kEnter}, kPlainEdit),
            '"' + long_text + "b_\"");
}

}  // namespace
}  // namespace mor
