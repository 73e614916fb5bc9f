/*
 * Puts BASIC programs, variables and glyphs into a sample machine, saves it as a Z80 snapshot and
 * opens that, then runs the listings, dumps and tables on it. Changes to the machine reach a view
 * only through OpenMachine, so they have to come first. Keys are queued with Play before the view
 * is called; checks placed among them run while it is waiting, the others look at what it left in
 * the window.
 */
#include "spectrum/views/memory_views.h"

#include "spectrum/views/current_file_fixture.h"
#include "spectrum/views/memory_dump.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PcColour;

class MemoryViews : public CurrentFileTest {
 protected:
  // A failed ASSERT leaves only this helper, and the test calling it goes on.
  void OpenMachine() { ASSERT_TRUE(Open("A.Z80", Z80File(machine))); }

  void OpenProgramOf(int lines) {
    Bytes program;
    for (int n = 1; n <= lines; ++n) program = Joined({program, BasicLine(n, "x")});
    // The program has to be in memory before the snapshot is written.
    LoadBasic(machine, program);
    OpenMachine();
  }

  // Gives a glyph the shape of a diagonal, which no font has.
  void Redefine(int address) { Poke(machine, address, Bytes{128, 64, 32, 16, 8, 4, 2, 0x82}); }

  Step Sees(int row, const std::string& text) {
    // The check runs later, between two keys, so row and text are captured by value.
    return [this, row, text] { EXPECT_EQ(Row(kScreen, row), text); };
  }

  MachineState machine = SampleMachine();
  // What Row gives for a cell whose shape matches no known glyph, and so the sign that a redefined
  // one was drawn.
  const std::string own{kUnreadable};
};

TEST_F(MemoryViews, AListingTakesItsColoursFromTheSnapshotOrTheSettings) {
  // Code 0x10 sets the ink, here to red, and 0x14 switches to inverse, which swaps red on blue for
  // the last letter. Code 0x08 steps back, so the z overwrites the y.
  LoadBasic(machine, Joined({BasicLine(10,
                                       "a\x10\x02"
                                       "b\x14\x01"
                                       "c"),
                             BasicLine(20, "xy\x08z")}));
  machine.ram[kAttrPOffset] = EncodeAttribute({.ink = Colour::kGreen, .paper = Colour::kBlue});
  OpenMachine();

  ListBasicProgram(file);
  EXPECT_THAT(Text(kScreen), ElementsAre("  10abc", "  20xz"));
  EXPECT_EQ(ColoursAt(kScreen, {5, 1}), (InkAndPaper{kGreen, kBlue}));
  EXPECT_EQ(ColoursAt(kScreen, {6, 1}), (InkAndPaper{kRed, kBlue}));
  EXPECT_EQ(ColoursAt(kScreen, {7, 1}), (InkAndPaper{kBlue, kRed}));
  EXPECT_EQ(ColoursAt(kScreen, {5, 2}), (InkAndPaper{kGreen, kBlue}));
  // The bottom right cell shows that the paper fills the whole window and not only the text.
  EXPECT_EQ(ColoursAt(kScreen, {32, 24}).paper, kBlue);

  ShowCharacterTable(file);
  EXPECT_EQ(ColoursAt(kScreen, {10, 2}), (InkAndPaper{kBlue, kLightGrey}));

  // This option starts at 1, so the step turns it off and the settings take over: ink 0 and paper
  // 6, the Spectrum's yellow, which appears as brown.
  ChangeOption(options, Option::kSystemColour, true);
  ChangeOption(options, Option::kListingPaper, false);
  ListBasicProgram(file);
  EXPECT_EQ(ColoursAt(kScreen, {5, 1}), (InkAndPaper{kBlack, kBrown}));
}

TEST_F(MemoryViews, AListingUsesTheSnapshotsGraphicsUnlessToldNotTo) {
  LoadBasic(machine, BasicLine(1, "\x90"));
  // 65368 is the address of the first user defined graphic, which code 0x90 prints.
  Redefine(65368);
  OpenMachine();
  ListBasicProgram(file);
  EXPECT_EQ(Row(kScreen, 1), "   1" + own);
  // The switch in the text engine is shared, so a listing must not leave it on for other windows.
  EXPECT_FALSE(terminal.text_engine.UseSnapshotUdgs);

  ChangeOption(options, Option::kSnapshotUdgs, true);
  ListBasicProgram(file);
  EXPECT_EQ(Row(kScreen, 1), "   1\x90");
}

TEST_F(MemoryViews, AListingIsPaged) {
  OpenProgramOf(24);
  ListBasicProgram(file);  // A page that is just full needs no prompt.
  EXPECT_EQ(Row(kScreen, 24), "  24x");

  OpenProgramOf(30);
  Play({[&] { EXPECT_EQ(Message(), "(S)croll (N)ew page (Q)uit"); }, 'q'});
  ListBasicProgram(file);
  EXPECT_EQ(Row(kScreen, 24), "  24x");

  Play({'s'});
  ListBasicProgram(file);
  EXPECT_EQ(Row(kScreen, 1), "   7x");
  EXPECT_EQ(Row(kScreen, 24), "  30x");

  Play({'n'});
  ListBasicProgram(file);
  EXPECT_THAT(Text(kScreen), ElementsAre("  25x", "  26x", "  27x", "  28x", "  29x", "  30x"));
}

TEST_F(MemoryViews, AListingEndsAtAMalformedLine) {
  LoadBasic(machine, Joined({BasicLine(1, "a"), BasicLine(2, "b\x0E"), BasicLine(3, "c")}));
  OpenMachine();
  ListBasicProgram(file);
  EXPECT_THAT(Text(kScreen), ElementsAre("   1a", "   2b"));
}

TEST_F(MemoryViews, VariablesStartOnRowsOfTheirOwn) {
  // With the 8 characters before it and the closing quote this makes 8 + 23 + 1 = 32, a full row.
  // The next variable must follow directly, without an empty row between them.
  const std::string fills_a_row(23, 'x');
  LoadBasic(
      machine, {},
      Joined({StringVariable('a', fills_a_row), ForVariable('i', {}), NumberVariable("b", 1)}));
  OpenMachine();
  ListBasicVariables(file, KeywordSet::k48);
  EXPECT_THAT(Text(kScreen), ElementsAre("VAR a$=\"" + fills_a_row + "\"",
                                         "VAR i=1 (TO 10 STEP 1 IN LINE 0:", "0)", "VAR b=1"));
}

TEST_F(MemoryViews, ANewPageOfVariablesLeavesNothingOfTheOldOne) {
  Bytes variables;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // The variables a to x fill the 24 rows of the first page, which leaves y and z.
    variables = Joined({variables, NumberVariable({&letter, 1}, 1)});
  }
  LoadBasic(machine, BasicLine(1, "a"), variables);
  OpenMachine();
  Play({'n'});
  ListBasicVariables(file, KeywordSet::k48);
  EXPECT_THAT(Text(kScreen), ElementsAre("VAR y=1", "VAR z=1"));
}

TEST_F(MemoryViews, NothingIsListedWhenBasicHasBeenOverwritten) {
  LoadBasic(machine, BasicLine(1, "a"), NumberVariable("b", 1));
  // Must follow LoadBasic, which sets up the pointers. The value is one below 23755, where BASIC
  // usually starts.
  PokeWord(machine, kRamStart + kProgOffset, 23754);
  OpenMachine();
  ListBasicProgram(file);
  EXPECT_THAT(Text(kScreen), IsEmpty());
  ListBasicVariables(file, KeywordSet::k48);
  EXPECT_THAT(Text(kScreen), IsEmpty());
}

TEST_F(MemoryViews, SystemVariablesScrollBothWays) {
  OpenMachine();
  // Left at the left edge does nothing, so two steps to the right cut off exactly two characters.
  // Down after End stays on the last variable.
  Play({Sees(1, "23552  8 KSTATE  = 0, 0, 0, 0, 0"), Key::kLeft, Key::kRight, Key::kRight,
        Sees(1, "552  8 KSTATE  = 0, 0, 0, 0, 0,"), Key::kCtrlLeft, Key::kEnd, Key::kDown,
        Key::kEnter});
  ShowSystemVariables(file, KeywordSet::k48);
  EXPECT_EQ(Row(kScreen, 1), "23666  2 STRLEN  = 0");
  EXPECT_EQ(Row(kScreen, 24), "23732  2 P-RAMT  = 0");
  EXPECT_EQ(ColoursAt(kScreen, {1, 23}).paper, kLightGrey);
  EXPECT_EQ(ColoursAt(kScreen, {1, 24}).paper, kWhite);
}

TEST_F(MemoryViews, TheDumpOfTheRamRunsFrom16384To65535) {
  Poke(machine, 16384, AsBytes("ZX 48k\xA5\xFF"));
  // The last row starts at 65536 - 8 = 65528 and is reached with End; Down must not go beyond it.
  Poke(machine, 65528, AsBytes("The end."));
  OpenMachine();
  Play({Sees(1, "16384 5A582034386BA5FF ZX 48k.."), Key::kEnd, Key::kDown,
        [&] {
          EXPECT_EQ(ColoursAt(kScreen, {1, 24}).paper, kWhite);
        },
        Key::kEsc});
  ShowMemoryDump(file, KeywordSet::k48);
  EXPECT_EQ(Row(kScreen, 24), "65528 54686520656E642E The end.");
  // Ink alternates between blue and red from byte to byte and from row to row. In the last row
  // columns 7 and 9 hold the first and second byte.
  EXPECT_EQ(ColoursAt(kScreen, {7, 24}), (InkAndPaper{kBlue, kLightGrey}));
  EXPECT_EQ(ColoursAt(kScreen, {9, 24}).ink, kRed);
  EXPECT_EQ(ColoursAt(kScreen, {7, 23}).ink, kRed);
}

TEST_F(MemoryViews, ADumpThatFitsAsksForNoKey) {
  // Nine bytes take two rows. The second would start at 65538, which wraps round to 65538 - 65536
  // = 2. No key is queued, so the dump must not ask for one.
  MemoryDump(desk, kScreen, AsBytes("abcdefgh\xA3"), KeywordSet::k128, 65530);
  EXPECT_THAT(Text(kScreen),
              ElementsAre("65530 6162636465666768 abcdefgh", "    2 A3               ."));
}

TEST_F(MemoryViews, TheTablesShowTheSnapshotsOwnGlyphs) {
  for (int udg = 0; udg < 21; ++udg) Redefine(65368 + 8 * udg);
  // The glyph of a code lies at this address plus 8 times the code, so the first one redefined
  // below, code 32, is at 30256.
  PokeWord(machine, kRamStart + kCharsOffset, 30000);
  for (int code = 32; code < 128; ++code) Redefine(30000 + 8 * code);
  OpenMachine();

  ShowUdgs(file, KeywordSet::k48);
  EXPECT_EQ(Row(kScreen, 2), "     User Defined Graphics:");
  EXPECT_EQ(Row(kScreen, 19), "     G: " + own + "     N: " + own + "     U: " + own);
  // The 128K has only the graphics A to S, so the third column ends at S in the row of E, and the
  // row of F has two entries.
  ShowUdgs(file, KeywordSet::k128);
  EXPECT_EQ(Row(kScreen, 15), "     E: " + own + "     L: " + own + "     S: " + own);
  EXPECT_EQ(Row(kScreen, 17), "     F: " + own + "     M: " + own);

  ShowCharacterTable(file);
  EXPECT_EQ(Row(kScreen, 4), "     32 48 64 80 96 112 128");
  std::string first_row = "    0";
  // The six columns are codes 32 to 112 in steps of 16. Code 128 lies outside the redefined range,
  // so nothing is expected under its heading.
  for (int column = 0; column < 6; ++column) first_row += (column == 0 ? " " : "  ") + own;
  EXPECT_EQ(Row(kScreen, 6), first_row);
}

}  // namespace
}  // namespace mor
