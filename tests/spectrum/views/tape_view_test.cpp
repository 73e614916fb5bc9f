/*
 * Checks the list of tape blocks and what can be done with the block under the bar: show it as a
 * picture, list it as BASIC, dump it, select it or edit its parameters. The tests open a tape
 * built in memory, call the view's functions on the open file and read the outcome back from the
 * text windows and the graphics. Calls that wait for keys take them from a script, so the script
 * has to be played before the call. A step of a script can also be a check, which runs when the
 * program gets that far.
 */
#include "spectrum/views/current_file_fixture.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TapeView : public CurrentFileTest {
 protected:
  // The rows that the exclusive-or bar darkens.
  std::vector<int> BarRows() const {
    std::vector<int> rows;
    for (int row = 1; row <= desk.GetWindowExtent(kBlocks).height; ++row) {
      // The bar turns a light paper into one of these two. The light grey of a plain row and the
      // white of a selected one do not count.
      const PcColour paper = ColoursAt(kBlocks, {1, row}).paper;
      if (paper == PcColour::kDarkGrey || paper == PcColour::kBlack) rows.push_back(row);
    }
    return rows;
  }

  void Edit(BlockParameter which, const Script& keys) {
    // The edit reads its keys before it returns, so they have to be waiting by then.
    Play(keys);
    TapeViewEditParameter(file, which, input, evaluator);
  }

  // Four blocks, as each piece of code brings a header and its data. Screen n is therefore in row
  // 2 * n.
  const Tape game = Tape().Code("one", SampleScreen(1)).Code("two", SampleScreen(2));
  BasicEvaluator evaluator;
};

TEST_F(TapeView, OpensOnTheFirstScreenAndStepsThroughTheOthers) {
  Open("A.TAP", game.Tap());
  EXPECT_THAT(Text(kBlocks),
              ElementsAre("BYTES \"one       \" LEN=6912 ADR=16", "  Datablock (6912) EXP=6912",
                          "BYTES \"two       \" LEN=6912 ADR=16", "  Datablock (6912) EXP=6912"));
  EXPECT_EQ(ColoursAt(kBlocks, {1, 1}).ink, PcColour::kRed);
  // The third round expects screen 1 again: stepping on from the last screen leads back to the
  // first.
  for (const int n : {1, 2, 1}) {
    EXPECT_THAT(BarRows(), ElementsAre(2 * n));
    EXPECT_TRUE(ShowsPicture(SampleScreen(n)));
    EXPECT_TRUE(TapeViewShowBlock(file, {.next = true}));
  }
}

TEST_F(TapeView, TheSelectedBlockComesBackWithItsParameters) {
  // The fifth block has no header and holds 5 + 6912 = 6917 bytes. Its picture comes out right
  // only if the five bytes in front are skipped.
  const Bytes tape = Tape(game).Block({Joined({Bytes(5), SampleScreen(3)})}).Tap();
  Open("A.TAP", tape);
  TapeViewMove(file, ScrollCommand::kEnd);
  TapeViewSelectBlock(file, /*clear=*/false);
  Edit(BlockParameter::kSkp, {Key::kBackspace, "5", Key::kEnter});
  const OptionSetHeader stored = GetOptionHeader(options);

  // Opening the file afresh leaves the stored header as the source of the selection and of SKP=5.
  CurrentFileOpen(file, Listed("A.TAP", tape));
  SetOptionSet(options, stored, "");
  InfosBuild(file);
  CurrentFileDrawTapeBlocks(file);
  EXPECT_TRUE(TapeViewOpen(file));
  EXPECT_EQ(Row(kBlocks, 5), "  Datablock (6917) SKP=5");
  EXPECT_TRUE(ShowsPicture(SampleScreen(3)));

  // The bar has to leave row 5 first, since it would hide the paper that tells whether the block
  // is selected.
  TapeViewMove(file, ScrollCommand::kUp);
  EXPECT_EQ(ColoursAt(kBlocks, {1, 5}).paper, PcColour::kWhite);
  TapeViewSelectBlock(file, /*clear=*/true);
  EXPECT_EQ(ColoursAt(kBlocks, {1, 5}).paper, PcColour::kLightGrey);
}

TEST_F(TapeView, TheBarMovesAndTheListScrolls) {
  using enum ScrollCommand;
  Tape tape;
  // Block n is n bytes long, so the length in a row tells which block it is.
  for (int n = 1; n <= 50; ++n) tape.Block({Bytes(n)});
  Open("A.TAP", tape.Tap());
  // The steps build on each other. The window has 22 rows: a page down from block 2 leads to block
  // 24, which in row 22 puts block 3 on top. The end puts 50 - 21 = 29 on top, and a page up from
  // block 50 leads to 28.
  const struct {
    ScrollCommand command;
    int row;
    const char* first_row;
  } steps[] = {
      {kUp, 1, "  Datablock (1)"},        {kDown, 2, "  Datablock (1)"},
      {kPageDown, 22, "  Datablock (3)"}, {kEnd, 22, "  Datablock (29)"},
      {kDown, 22, "  Datablock (29)"},    {kPageUp, 1, "  Datablock (28)"},
      {kHome, 1, "  Datablock (1)"},      {kRight, 1, ""},
      {kPageLeft, 1, "  Datablock (1)"},
  };
  for (const auto& step : steps) {
    TapeViewMove(file, step.command);
    EXPECT_THAT(BarRows(), ElementsAre(step.row));
    EXPECT_EQ(Row(kBlocks, 1), step.first_row);
  }
  // A page to the right is 34 columns. The third would lead to 103 but is held at 94, and a fourth
  // changes nothing.
  for (const int column : {35, 69, 94, 94}) {
    TapeViewMove(file, kPageRight);
    EXPECT_EQ(file.open->tape_blocks->start_column, column);
  }
}

TEST_F(TapeView, AsksForAParameterUntilItIsInRange) {
  // With the option on, the row of a screen would also show EXP=6912, as in the first test.
  config.tapefile_info.auto_expand_screens = false;
  Open("A.TAP", game.Tap());
  const auto asks = [&](const char* prompt) {
    return [this, prompt] { EXPECT_EQ(Row(TestDesk::kInput, 1), prompt); };
  };

  // The upper limit is 65536 - 6912 = 58624, the last address at which the block still fits. 16383
  // is refused but stays in the line, so that the calculation goes on from it: 16383 + 2 = 16385.
  Edit(BlockParameter::kAdr, {"16383", Key::kEnter, asks("target adr. (16384..58624;0=off)?"), "+",
                              Key::kEnter, "2", Key::kEnter});
  EXPECT_EQ(Row(kBlocks, 2), "  Datablock (6912) ADR=16385");
  // Esc drops the 7 that was typed, so no EXP turns up in the row below.
  Edit(BlockParameter::kExp, {asks("expand. size (0..49152)?"), "7", Key::kEsc});
  Edit(BlockParameter::kSkp,
       {asks("skipping area (0..6912)?"), Key::kBackspace, Key::kEnter, "6912", Key::kEnter});
  // With all 6912 bytes skipped nothing is left to load, and the limit of 65536 - 0 reads 0 in
  // sixteen bits. The old 16385 is now refused. Five backspaces erase its digits, and the empty
  // line switches the address off.
  Edit(BlockParameter::kAdr,
       {asks("target adr. (16384..0;0=off)?"), Key::kEnter, "\b\b\b\b\b", Key::kEnter});
  EXPECT_EQ(Row(kBlocks, 2), "  Datablock (6912) SKP=6912");
  // Parameters belong to the block, and changing them does not count as a change of the options.
  EXPECT_FALSE(OptionSetModified(options));

  TapeViewMove(file, ScrollCommand::kHome);
  Edit(BlockParameter::kAdr, {});  // A header has no parameters.
}

TEST_F(TapeView, ListsTheProgramAndTheVariablesOfABlock) {
  Open("A.TAP", Tape()
                    .Program("p", Joined({BasicLine(1, Keyword("CLS")), BasicLine(20, "x")}),
                             Joined({NumberVariable("x1", 7), StringVariable('a', "hi")}))
                    .Tap());
  // The bar is still on the header, which has no program to list.
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_THAT(Text(kScreen), IsEmpty());

  TapeViewMove(file, ScrollCommand::kDown);
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_THAT(Text(kScreen), ElementsAre("   1 CLS", "  20x"));
  TapeViewListBasic(file, BasicPart::kVariables);
  EXPECT_THAT(Text(kScreen), ElementsAre("VAR x1=7", "VAR a$=\"hi\""));
}

TEST_F(TapeView, AListingFollowsTheSettingsForCodesButKeepsTheWindowsColours) {
  using enum PcColour;
  // Code 8 moves the cursor back, so y replaces x. Codes 16 and 2 set red ink for z. A3 is a
  // keyword on the 128K machine but a single character on the 48K one.
  Open("A.TAP", Tape().Program("p", BasicLine(1, "x\x08y\x10\x02z\xA3")).Tap());
  TapeViewMove(file, ScrollCommand::kDown);
  ChangeOption(options, Option::kListingPaper, true);
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_EQ(Row(kScreen, 1), "   1yz\xA3");
  // The paper stays light grey although the listing's own paper is switched on.
  EXPECT_EQ(ColoursAt(kScreen, {5, 1}), (InkAndPaper{kBlue, kLightGrey}));
  EXPECT_EQ(ColoursAt(kScreen, {6, 1}), (InkAndPaper{kRed, kLightGrey}));

  for (const Option option : {Option::kMachine, Option::kCursorCodes, Option::kColourCodes}) {
    ChangeOption(options, option, true);
  }
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_EQ(Row(kScreen, 1), "   1x\x08y\x10\x02zSPECTRUM");
}

TEST_F(TapeView, AListingEndsWithItsBlockWhateverTheHeaderSays) {
  // The header speaks of 60000 bytes, but the line has six: two for its number, two for its
  // length, the x and the carriage return.
  Open("A.TAP", Tape().Block(HeaderBlock(0, "p", 6, 0, 60000)).Block({BasicLine(1, "x")}).Tap());
  TapeViewMove(file, ScrollCommand::kDown);
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_THAT(Text(kScreen), ElementsAre("   1x"));
}

TEST_F(TapeView, ADumpShowsNothingOfAnEarlierFileNorOfWhatLiesBehindTheBuffer) {
  Open("A.SNA", SnaFile(SampleMachine()));
  Open("A.TAP", Tape().Block({Bytes(60000, 'A')}).Warajevo(), TapeLayout::kWarajevo);
  // Of the 60000 bytes just four are to be expanded; the rest of the dump must then be zeros, not
  // remains of the snapshot opened before.
  Edit(BlockParameter::kExp, {Key::kBackspace, "4", Key::kEnter});

  // The check runs when the dump waits for its first key, with the first page on the screen. The
  // end key then leads to the last row, at 49152 - 8 = 49144.
  Play({[&] { EXPECT_EQ(Row(kScreen, 1).substr(0, 27), "    0 4141414100000000 AAAA"); }, Key::kEnd,
        Key::kEsc});
  TapeViewDump(file, KeywordSet::k48);
  EXPECT_EQ(Row(kScreen, 24).substr(0, 22), "49144 0000000000000000");
}

TEST_F(TapeView, AScreenThatCannotBeReadTakesTheLastOneAway) {
  Open("A.TAP", game.Tap());
  ASSERT_TRUE(ShowsPicture(SampleScreen(1)));
  // The hook comes after the opening, which has to read the file itself.
  dos.SetFaultHook(FailEvery(FileOperation::kRead));

  EXPECT_TRUE(TapeViewShowBlock(file, {.next = true}));
  EXPECT_THAT(BarRows(), ElementsAre(4));
  EXPECT_FALSE(ShowsPicture(SampleScreen(1)));
  EXPECT_FALSE(ShowsPicture(SampleScreen(2)));
  // Clearing the window must change no pixel, which proves that the failed screen has left it
  // empty.
  const Graphics shown = terminal.graphics;
  ClearPictureWindow(file);
  EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), shown.Pixels()));
}

TEST_F(TapeView, ABlockThatCannotBeReadShowsNothing) {
  Open("A.TAP", Tape().Program("p", BasicLine(1, "x")).Code("title", SampleScreen()).Tap());
  dos.SetFaultHook(FailEvery(FileOperation::kRead));
  ClearPictureWindow(file);
  const Graphics before = terminal.graphics;

  TapeViewShowBlock(file);
  EXPECT_FALSE(TapeViewOpen(file, {.thumbnail_at = Point{}}));
  EXPECT_TRUE(std::ranges::equal(terminal.graphics.Pixels(), before.Pixels()));
  TapeViewDump(file, KeywordSet::k48);
  EXPECT_THAT(Text(kScreen), IsEmpty());
  // Block 2 is the program. On a header the listing would be empty even without the fault.
  TapeBlockGoto(*file.open->tape_blocks, 2);
  TapeViewListBasic(file, BasicPart::kProgram);
  EXPECT_THAT(Text(kScreen), IsEmpty());
}

}  // namespace
}  // namespace mor
