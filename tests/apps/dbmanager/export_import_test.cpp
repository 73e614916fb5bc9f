/*
 * Types into the windows for export and import definitions and their columns, and compares what
 * the screen then shows. PlayTurns puts the keys of each turn into the queue of the simulated
 * devices, followed by a check that reads a window back as one string. Nothing happens until
 * RunAndLeave runs the program on that queue, so a test has to end with it. Define makes the keys
 * for a list of definitions, while Listed and Numbered make the strings to expect.
 */
#include "apps/dbmanager/index_fixture.h"
#include "framework/desk/terminal.h"

namespace mor {
namespace {

// The three keys add a TYPE, X or LEN line to the current column; a second line of the same kind
// is refused.
constexpr Key kNewType = Ctrl('T');
constexpr Key kNewX = Ctrl('X');
constexpr Key kNewLength = Ctrl('L');

class DefinitionEditor : public IndexTest {
 protected:
  // What the user does, what a window shows afterwards, and whether the last key was refused.
  struct Turn {
    Script keys;
    std::string shown;
    bool refused = false;
  };

  void PlayTurns(const CellRect& area, const std::vector<Turn>& turns) {
    for (std::size_t i = 0; i < turns.size(); ++i) {
      devices.Play(turns[i].keys);
      // The check is a step behind the keys, so it sees the screen after they have been dealt
      // with. It holds copies of the area and the turn, because the list passed in is gone by the
      // time the program runs.
      devices.Play({[this, area, i, turn = turns[i]] {
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        EXPECT_EQ(Shown(area), turn.shown);
        // The flag serves as a count: true asks for exactly one refusal tone and false for
        // silence.
        EXPECT_EQ(TakeSignals(), std::vector(turn.refused, kRefusalTone));
      }});
    }
  }

  // The rows with "|" between them, and ">" in front of the cursor's.
  std::string Shown(const CellRect& area) const {
    std::string shown;
    for (int row = 1; row <= area.height; ++row) {
      const Cell start = area.At({1, row});
      // The last cell of a row tells whether the cursor bar lies on it, since the bar changes the
      // paper.
      const bool marked =
          ScreenColours(Screen(), area.At({area.width, row})).paper != CellColours({}).paper;
      shown += (marked ? ">" : "") + ScreenText(Screen(), start, area.width) + "|";
    }
    // Blank rows below the text leave a run of "|", which is cut off here; blank rows above it
    // stay. If all are blank, the search gives npos, and npos + 1 wraps round to 0, so the result
    // is empty.
    return shown.substr(0, shown.find_last_not_of('|') + 1);
  }

  // "AB" becomes Alt+E, then e, A, Enter and e, B, Enter: two export definitions, with the cursor
  // left on the last.
  static Script Define(const std::string& names) {
    Script script{Alt('E')};
    for (const char name : names) script.insert(script.end(), {'e', name, Key::kEnter});
    return script;
  }

  // How EXPORT/IMPORT shows the definitions that Define makes.
  static std::string Listed(const std::string& names, char cursor) {
    std::string shown;
    for (const char name : names)
      shown += std::string(name == cursor ? "|>" : "|") + "E:D:\\" + name;
    // Drops the "|" in front of the first row, so that "AB" with the cursor on B gives
    // E:D:\A|>E:D:\B. A cursor of 0 marks no row. There must be at least one name, or substr
    // throws.
    return shown.substr(1);
  }

  static std::string Numbered(int first, int last, int cursor) {
    std::string shown;
    for (int n = first; n <= last; ++n) {
      shown += (n == cursor ? "|>COLUMN No. " : "|COLUMN No. ") + std::to_string(n) + ":";
    }
    return shown.substr(1);
  }
};

// In the empty list Enter and Delete pass in silence, while Up and End are refused. A long path is
// shortened at its front on the screen only, as the input line still holds all of it. After a
// deletion the cursor takes the row that moves up, or the one above if the last row went.
TEST_F(DefinitionEditor, AddsRenamesAndDeletesDefinitions) {
  PlayTurns(kDefinitionsArea,
            {{{Alt('E'), Key::kEnter, Key::kDelete}, ""},
             {{Key::kUp}, "", true},
             {{Key::kEnd}, "", true},
             {{'e', "out.txt", Key::kEsc}, ""},
             {{'e', "\"+1+\"", Key::kEnter}, ""},
             {{'e', "out.txt", Key::kEnter}, ">E:D:\\OUT.TXT"},
             {{'I', "lists\\games\\in.txt", Key::kEnter}, "E:D:\\OUT.TXT|>I:...\\GAMES\\IN.TXT"},
             {{Key::kEnter, Sees("\"D:\\LISTS\\GAMES\\IN.TXT", kInputArea), Key::kBackspace, 'x',
               Key::kEnter},
              "E:D:\\OUT.TXT|>I:...\\GAMES\\IN.TXX"},
             {{'e', "prn", Key::kEnter, Key::kUp, Key::kDelete}, "E:D:\\OUT.TXT|>E:PRN"},
             {{Key::kDelete}, ">E:D:\\OUT.TXT"},
             {{Key::kDelete}, ""}});
  RunAndLeave({});
}

// The window has 14 rows, and a page is as long: from Q, the 17th, PageUp leads to C, the 3rd. The
// view follows just far enough to show the cursor, so C becomes its top row.
TEST_F(DefinitionEditor, ScrollsThroughTheDefinitions) {
  PlayTurns(kDefinitionsArea,
            {{Define("ABCDEFGHIJKLMNOPQ"), Listed("DEFGHIJKLMNOPQ", 'Q')},
             {{Key::kDown}, Listed("DEFGHIJKLMNOPQ", 'Q'), true},
             {{Key::kPageUp}, Listed("CDEFGHIJKLMNOP", 'C')},
             {{Key::kPageUp}, Listed("ABCDEFGHIJKLMN", 'A')},
             {{Key::kHome}, Listed("ABCDEFGHIJKLMN", 'A'), true},
             // Lines between the heads do not count.
             {{Key::kRight, "nnn", Key::kLeft, Key::kPageDown}, Listed("BCDEFGHIJKLMNO", 'O')},
             {{Key::kPageDown, Key::kUp}, Listed("DEFGHIJKLMNOPQ", 'P')},
             {{Key::kHome, Key::kDown}, Listed("ABCDEFGHIJKLMN", 'B')},
             {{Key::kEnd}, Listed("DEFGHIJKLMNOPQ", 'Q')}});
  RunAndLeave({});
}

// TYPE, X and LEN stand in this order however they are entered: LEN is typed first here and still
// ends up below TYPE.
TEST_F(DefinitionEditor, KeepsTheAttributesOfEachColumnInOrder) {
  devices.Play(Define("AB"));
  PlayTurns(kColumnsArea,
            {{{Key::kUp, Key::kRight, kNewType}, "", true},
             {{'n', kNewLength, kNewType}, "COLUMN No. 1:|> TYPE=No| LEN =0"},
             {{kNewType}, "COLUMN No. 1:|> TYPE=No| LEN =0", true},
             {{'N', kNewX, Key::kHome, kNewX},
              "COLUMN No. 1:| TYPE=No|> X   =1| LEN =0|COLUMN No. 2:| X   =1"},
             {{Key::kDelete}, "COLUMN No. 1:| TYPE=No|> LEN =0|COLUMN No. 2:| X   =1"},
             {{Key::kEnd, Key::kDelete}, "COLUMN No. 1:| TYPE=No| LEN =0|>COLUMN No. 2:"},
             {{Key::kDelete}, ">COLUMN No. 1:| TYPE=No| LEN =0"},
             {{Key::kLeft, Key::kDown}, ""},
             // From the head, the first key only brings the cursor into the lines.
             {{Key::kUp}, "COLUMN No. 1:| TYPE=No| LEN =0"},
             {{Key::kRight, Key::kDelete}, ">COLUMN No. 1:| TYPE=No| LEN =0", true},
             {{Key::kDown}, "COLUMN No. 1:|> TYPE=No| LEN =0"},
             // A definition takes its lines with it.
             {{Key::kLeft, Key::kDelete}, ""}});
  // A turn without keys only checks. A has gone together with its columns, and B remains.
  PlayTurns(kDefinitionsArea, {{{}, Listed("B", 'B')}});
  RunAndLeave({});
}

// Columns keep their numbers when others go. The 13 deletions take 2 to 14, which leaves 1 and 15,
// and the next new column becomes 3, one more than the two that are left.
TEST_F(DefinitionEditor, NumbersAndScrollsColumns) {
  devices.Play(Define("A"));
  PlayTurns(kColumnsArea, {{{Key::kRight, std::string(15, 'n')}, Numbered(3, 15, 15)},
                           {{Key::kPageDown}, Numbered(3, 15, 15), true},
                           {{Key::kPageUp}, Numbered(2, 14, 2)},
                           {{Key::kPageUp}, Numbered(1, 13, 1)},
                           {{Key::kUp}, Numbered(1, 13, 1), true},
                           {{Key::kPageDown}, Numbered(2, 14, 14)},
                           {{Key::kHome, Key::kDown}, Numbered(1, 13, 2)},
                           {Repeated(13, {Key::kDelete}), "COLUMN No. 1:|>COLUMN No. 15:"},
                           {{'n'}, "COLUMN No. 1:|COLUMN No. 15:|>COLUMN No. 3:"}});
  RunAndLeave({});
}

TEST_F(DefinitionEditor, KeepsValuesInTheirRanges) {
  // The length must be that of the old value, because Enter opens it for editing and one backspace
  // is needed for each character.
  const auto retyped = [](int length, const char* text) {
    return Script{Key::kEnter, Burst{std::vector(length, Key::kBackspace)}, text, Key::kEnter};
  };
  const std::string column = "COLUMN No. 1:|";
  devices.Play(Define("A"));
  // X starts at 1 and LEN runs from 0 to 255; a refused entry leaves the old value. Typing goes on
  // behind that value, so 0*2.46 after the 1 reads 10*2.46, and 24.6 is rounded to 25.
  PlayTurns(kColumnsArea, {{{Key::kRight, "n+"}, ">COLUMN No. 1:", true},
                           {{Key::kEnter}, ">COLUMN No. 1:", true},
                           {{kNewType, '-'}, column + "> TYPE=No", true},
                           {{"+++-"}, column + "> TYPE=Progname"},
                           {retyped(8, "Title"), column + "> TYPE=Progname", true},
                           {retyped(8, "directory"), column + "> TYPE=Directory"},
                           {{'+'}, column + "> TYPE=Directory", true},
                           {{Key::kDelete, kNewX, '-'}, column + "> X   =1", true},
                           {retyped(1, "0"), column + "> X   =1", true},
                           {{Key::kEnter, '0', Key::kEsc}, column + "> X   =1"},
                           {{Key::kEnter, "0*2.46", Key::kEnter}, column + "> X   =25"},
                           {{Key::kDelete, kNewLength, '-'}, column + "> LEN =0", true},
                           {retyped(1, ""), column + "> LEN =0", true},
                           {retyped(1, "256"), column + "> LEN =0", true},
                           {retyped(1, "255"), column + "> LEN =255"},
                           {{'+'}, column + "> LEN =255", true}});
  RunAndLeave({});
}

// Columns made before there is a definition have no owner. They stay out of the columns window,
// and a blank row at the top of the definitions stands for them, which is the leading "|" below.
// Deleting that row removes it.
TEST_F(DefinitionEditor, HidesAColumnThatBelongsToNoDefinition) {
  PlayTurns(kColumnsArea, {{{Alt('C'), "nn"}, ""}, {{Key::kDelete}, "", true}});
  PlayTurns(kDefinitionsArea, {{{Alt('E'), Key::kEnter}, "", true},
                               {Define("AB"), "|" + Listed("AB", 'B')},
                               {{Key::kHome}, "|" + Listed("AB", 0)},
                               {{Key::kDelete}, Listed("AB", 'A')}});
  RunAndLeave({});
}

TEST_F(DefinitionEditor, ColoursHeadsAndColumnLines) {
  // Runs as the last step, when the cursor is on the head of column 2. The definitions window, no
  // longer active, shows its current row by brightness alone.
  const auto look = [this] {
    const auto colours = [this](const CellRect& area, Cell cell) {
      return ScreenColours(Screen(), area.At(cell));
    };
    EXPECT_EQ(colours(kDefinitionsArea, {2, 1}), CellColours({.ink = Colour::kRed}));
    EXPECT_EQ(colours(kDefinitionsArea, {2, 2}),
              CellColours({.ink = Colour::kRed, .bright = true}));
    EXPECT_EQ(colours(kDefinitionsArea, {3, 2}), CellColours({.bright = true}));
    EXPECT_EQ(colours(kColumnsArea, {1, 1}), CellColours({.ink = Colour::kRed}));
    EXPECT_EQ(colours(kColumnsArea, {2, 2}), CellColours({}));
    EXPECT_EQ(colours(kColumnsArea, {1, 3}), CellColours({Colour::kWhite, Colour::kBlack}));
  };
  RunAndLeave({Define("AB"), {Key::kRight, 'n', kNewType, 'n', look}});
}

}  // namespace
}  // namespace mor
