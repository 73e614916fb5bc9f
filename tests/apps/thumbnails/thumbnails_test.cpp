/*
 * Drives the thumbnail browser by keys and compares its cells with pictures that the test draws
 * itself with the same drawing functions. Other tests count the files that are opened, to show
 * that scrolling reuses what is on the screen, or read the dialog file through which the programs
 * hand over to each other. The files are laid out first, since the checks expect certain entries
 * in certain cells.
 */
#include <set>

#include "apps/common/browser_fixture.h"
#include "apps/thumbnails/icons.h"
#include "apps/thumbnails/thumb_application.h"
#include "apps/viewer/viewer_application.h"

namespace mor {
namespace {

using enum Key;
using namespace std::chrono_literals;

class Thumbnails : public BrowserTest {
 protected:
  Thumbnails() : BrowserTest(ThumbMain) {}

  // Cells count from 0, down each column.
  static CellRect Area(int cell) { return {cell / 4 * 16 + 1, cell % 4 * 14 + 4, 16, 14}; }

  // All but the outermost pixels, which belong to the cursor.
  Step CellShows(int cell, const std::function<void(Graphics&, Point)>& draw) {
    // Cell 6, for example, is in the second column and third row, so its area starts at column 17
    // and row 32 of the text screen.
    const Point corner = CornerOf(Area(cell).At({1, 1}));
    return Shows({corner.x + 1, corner.y + 1, corner.x + 126, corner.y + 95},
                 [=](Graphics& graphics) { draw(graphics, corner); });
  }

  Step CellShows(int cell, const Bytes& screen) {
    return CellShows(cell, [=](Graphics& graphics, Point corner) {
      DrawScreenScaled(graphics, SpectrumScreen(screen), corner);
    });
  }

  void WriteScreens(int count) {
    for (int number = 0; number < count; ++number) {
      // Starting at 10 keeps all numbers at two digits, so the order of the names is that of the
      // samples and PageIs can work out which screen belongs in a cell.
      disk.WriteFile("S" + std::to_string(10 + number) + ".SCR", SampleScreen(number));
    }
  }

  // The page starts with that screen, and one caption alone bears the cursor's bar.
  Step PageIs(int first, int cursor_cell) {
    return [=, this] {
      for (int cell = 0; cell < 20; ++cell) {
        // CellShows makes a step for a script. Here its check is taken out and called at once, so
        // that the whole page is one step.
        std::get<Look>(CellShows(cell, SampleScreen(first + cell)).action)();
        const PcColour paper = ScreenColours(Screen(), Area(cell).At({2, 13})).paper;
        EXPECT_EQ(paper, cell == cursor_cell ? PcColour::kDarkGrey : PcColour::kLightGrey) << cell;
      }
    };
  }
};

TEST_F(Thumbnails, ShowsEachKindOfEntryItsOwnWay) {
  Configure([](ConfigValues& config) { config.ascii_files.extensions[0] = ".TXT"; });
  disk.WriteFile("G/A.Z80", Z80File(SampleMachine(1)));
  disk.WriteFile("G/B long name.tap", Tape().Code("title", SampleScreen(2)).Tap());
  disk.WriteFile("G/C.TAP", Tape().Code("no screen", Noise(100)).Tap());
  disk.WriteText("G/D.SNA", "refused");
  disk.WriteText("G/E.TXT", "A line that is too long\nSecond\n");
  disk.MakeDirectory("G/SUB");
  const auto folder = [](FolderKind kind) {
    return [=](Graphics& graphics, Point corner) { DrawDirectoryIcon(graphics, corner, kind); };
  };

  // A tape without a screen and a snapshot that cannot be read both get the file icon. Text is cut
  // at the 16 columns of a cell, and cells after the last entry are drawn empty.
  Visit({Sees("MORTHUMB V.1.0 (F) - Thumbnail-Fileviewer"), Sees("D:\\G"),
         CellShows(0, folder(FolderKind::kParent)), CellShows(1, SampleScreen(1)),
         CellShows(2, SampleScreen(2)), Sees("  BLON~", Area(2)), CellShows(3, DrawFileIcon),
         CellShows(4, DrawFileIcon), Sees("A line that is t\nSecond\n", Area(5)),
         CellShows(6, folder(FolderKind::kSubdirectory)), Sees("[SUB]", Area(6)),
         CellShows(7, folder(FolderKind::kDrive)), CellShows(19, DrawEmptyCell), Hold{kAltDown},
         Says("\x18\x19+ F3-Ledger F4-Vista F10-Tuning"), Hold{0}},
        {"/D=G"});
}

TEST(Icons, HaveTheirPatternsStripesAndRelief) {
  using enum PcColour;
  Graphics graphics;
  DrawFileIcon(graphics, {0, 0});
  // Drawn 128 pixels to the right, so 228,30 is the folder's own point 100,30. Neighbours of
  // different colours, such as that one and 229,30, pin an edge to the pixel.
  DrawDirectoryIcon(graphics, {128, 0}, FolderKind::kParent);
  const std::pair<Point, PcColour> pixels[] = {
      {{5, 5}, kLightGrey}, {{30, 16}, kWhite},    {{30, 17}, kBlack},      {{24, 40}, kRed},
      {{25, 40}, kBlack},   {{56, 67}, kRed},      {{104, 80}, kLightBlue}, {{96, 80}, kLightGreen},
      {{88, 80}, kYellow},  {{73, 80}, kLightRed}, {{228, 30}, kYellow},    {{229, 30}, kBlack},
      {{198, 65}, kBrown},  {{198, 74}, kWhite},   {{218, 20}, kLightGrey}};
  for (const auto& [at, colour] : pixels) {
    EXPECT_EQ(graphics.Pixel(at), colour) << at.x << "," << at.y;
  }
}

// PageDown takes the cursor from screen 5 to 25, and the page moves only as far as it must: it
// then starts at 8, keeps screens 8 to 19 and reads just the 8 new ones.
TEST_F(Thumbnails, CopiesWhatHasOnlyMovedAndFinishesAnInterruptedPage) {
  WriteScreens(50);
  std::set<std::string> opened;
  // Only listens: false lets every operation go ahead. A set counts a file once, however often it
  // is opened.
  fault_hook = [&](FileOperation, const std::string& path) {
    if (path.ends_with(".SCR")) opened.insert(path);
    return false;
  };
  const auto has_read = [&](std::size_t files) {
    // Taking the set away leaves an empty one, so each count covers only the time since the one
    // before.
    return [&, files] { EXPECT_EQ(std::exchange(opened, {}).size(), files); };
  };

  // The burst sends keys before the pages between are complete. It ends on screen 19, which is
  // cell 11 of the page that starts at 8, and that page must still be drawn in full.
  Visit({PageIs(0, 0),  has_read(20),  kRight,
         kDown,         PageIs(0, 5),  has_read(0),
         kPageDown,     PageIs(8, 17), has_read(8),
         Alt('8'),      Alt('6'),      PageIs(12, 18),
         has_read(4),   kPageUp,       Alt('7'),
         PageIs(8, 1),  has_read(4),   Burst{{kEnd, kHome, kRight, kPageDown, kLeft, kUp}},
         PageIs(8, 11), kHome,         PageIs(0, 0)});
}

TEST_F(Thumbnails, TakesNamesAndPicturesFromTheCatalogue) {
  WriteScreens(2);
  disk.WriteFile("TMP/SCREEN$.SCR", SampleScreen(7));
  Configure([](ConfigValues& config) { config.temporary_screen.directory = "D:\\TMP"; });
  Dos dos(disk.Process());
  devices.Play({kDown, kEnter, kTab, kTab, kF2, kRight, kRight,
                "The Long Way Home - Part Two Edition", kEnter, kCtrlRight, kLeft, "Cover", kEnter,
                Alt('7'), kAltF4});
  // The viewer itself makes the entry, so the test also shows that both programs agree on the
  // catalogue's files.
  ASSERT_EQ(ViewerMain(dos, devices.Get()), 0);

  // S11.SCR holds sample 1, so sample 7 in its cell can only come from the catalogue. Ctrl-N
  // switches the caption to the file name and back.
  Visit({CellShows(1, SampleScreen(7)), Sees("  The Long Way\nHome - Part Two\n", Area(1)),
         Sees("S10.SCR", Area(0)), Ctrl('N'), Sees("S11.SCR\n\n", Area(1)), Ctrl('N'),
         Sees("The Long Way", Area(1))});
}

TEST_F(Thumbnails, ZoomsAndBlanksAndThenDrawsEverythingAgain) {
  Configure([](ConfigValues& config) { config.screen_saver.reaction_time = 1; });
  disk.WriteFile("A.SNA", SnaFile(SampleMachine(1)));
  disk.WriteFile("B.TAP", Tape().Code("title", SampleScreen(2)).Tap());
  Graphics before;
  // Holds a reference, because the first step of the script fills the picture in; a copy made here
  // would be a blank one.
  const Step as_before = Shows(kWholeScreen, [&](Graphics& graphics) { graphics = before; });

  // With a Reaction-time of 1 the idle minute blanks the screen. After that, as after a zoom or a
  // refused question, the page has to come back pixel for pixel.
  Visit({[&] { before = Screen(); },
         Ctrl('Z'),
         ShowsZoomed(SampleScreen(1), Colour::kRed),
         ' ',
         as_before,
         kDown,
         Ctrl('Z'),
         ShowsZoomed(SampleScreen(2), Colour::kWhite),
         ' ',
         kEnd,
         Ctrl('Z'),
         kHome,
         as_before,
         1min,
         SeesNo("A.SNA"),
         ' ',
         as_before,
         kEsc,
         'n',
         as_before});
}

TEST_F(Thumbnails, StartsTheCursorsFileAndHandsOverItsPlace) {
  disk.WriteFile("G/A.SNA", SnaFile(SampleMachine()));
  disk.WriteFile("G/B.Z80", Z80File(SampleMachine()));
  Configure([](ConfigValues& config) { config.emulators[Emulator::kVandrup] = {"emu %P"}; });

  // Enter goes into G, out by its parent entry and in again. Two Downs lead to B.Z80, which has no
  // emulator configured and only brings a message; Up and Alt-0 then start A.SNA.
  EXPECT_EQ(Run({kEnter, kEnter, kEnter, kDown, kDown, kEnter,
                 Says("No Commandline configured for this file (Alt-F10)!"), kUp, Alt('0')}),
            0);
  // Lines count from 0 with the parent entry, so A.SNA is 1. The %P of the command line has become
  // the full path.
  MasterDialog expected{.cursorfile = "A.SNA",
                        .directory = "D:\\G",
                        .loaded_file = "A.SNA",
                        .line_no = 1,
                        .call = "emu D:\\G\\A.SNA",
                        .calltype = 13,
                        .return_to = ProgramIndex::kMorthumb};
  EXPECT_EQ(ReadDialog(), expected);

  for (const auto& [key, next] :
       {std::pair{kAltF3, ProgramIndex::kMorindex}, std::pair{kAltF4, ProgramIndex::kMorview},
        std::pair{kAltF10, ProgramIndex::kMorsetup}}) {
    // One key is enough, as each run takes its place from the dialog file of the last. The loaded
    // file and the call must be gone, or the program would be started again.
    EXPECT_EQ(Run({key}), 0);
    expected = {.cursorfile = "A.SNA", .directory = "D:\\G", .line_no = 1, .return_to = next};
    EXPECT_EQ(ReadDialog(), expected);
  }
  EXPECT_EQ(Run({kEsc, 'y'}), 0);
  expected.return_to = ProgramIndex::kDos;
  EXPECT_EQ(ReadDialog(), expected);

  // A saver with a command ends the program after the idle minute: the command becomes the call,
  // and the browser names itself as the program to return to.
  Configure([](ConfigValues& config) { config.screen_saver = {"/bin/saver", 1}; });
  EXPECT_EQ(Run({1min}), 0);
  EXPECT_EQ(ReadDialog().call, "/bin/saver");
  EXPECT_EQ(ReadDialog().return_to, ProgramIndex::kMorthumb);
}

}  // namespace
}  // namespace mor
