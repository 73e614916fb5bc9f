/*
 * Draws the BASIC listing, variables, graphics, characters, system variables and raw bytes of a
 * snapshot into the SCREEN window. Each view starts with BeginView, which clears the window, makes
 * it current and hands over the RAM, or returns nothing and so ends the view. The BASIC views find
 * their ranges through pointers among the system variables and stop when these cannot be right.
 * The system variables and the dump run in a LineBrowser, while the others draw once and return.
 */
#include "spectrum/views/memory_views.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/memory/byte_reader.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "spectrum/formats/system_variables.h"
#include "spectrum/views/basic_lister.h"
#include "spectrum/views/line_browser.h"
#include "spectrum/views/memory_dump.h"

namespace mor {
namespace {

// Behind the system variables and the channels.
constexpr int kLowestProg = 23755;

constexpr std::string_view kAllArrows = "{LEFT} {RIGHT} {DOWN} {UP}";

// Clears the SCREEN window for a view and makes it the current one; nothing without a snapshot.
std::optional<SpectrumRam> BeginView(CurrentFile& file) {
  // The window is cleared only after the RAM was found, so a call for another kind of file leaves
  // the picture there untouched.
  const std::optional<SpectrumRam> ram = SnapshotRamBase(file);
  if (ram) {
    ClearPictureWindow(file);
    file.desk.SetCurrentWindow(file.screen_window);
    file.desk.ResetWindowColours();
  }
  return ram;
}

// The character set comes from the snapshot's own RAM, so a program that defined its own
// characters shows them here.
void WriteOwnGlyph(Desk& desk, SpectrumRam ram, int code) {
  desk.WindowWriteCharWith({FontSet::kSpectrum, ram}, static_cast<char>(code));
}

bool IsOn(const OptionSet& set, Option option) { return GetOption(set, option) != 0; }

}  // namespace

void ListBasicProgram(CurrentFile& file) {
  const std::optional<SpectrumRam> ram = BeginView(file);
  if (!ram) return;
  const ListingRange program{*ram, WordAt(*ram, kProgOffset), WordAt(*ram, kVarsOffset)};
  // PROG below this limit means that the memory holds no normal BASIC system, and the range would
  // be nonsense. The window stays empty then.
  if (program.start < kLowestProg) return;

  const OptionSet& set = file.option_set;
  const BaseColours colours{.snapshot = IsOn(set, Option::kSystemColour) ? ram : std::nullopt,
                            .attribute = EncodeAttribute(OptionListingColours(set))};
  // The scope must be a named object that lives until the listing is done; as a temporary it would
  // end before the first line is drawn.
  const SnapshotUdgsScope udgs(file.desk.terminal().text_engine, IsOn(set, Option::kSnapshotUdgs));
  ListBasicLines(file.desk, file.screen_window, program, ListingOptions(set),
                 {.character_source = ram, .base_colours = colours});
}

void ListBasicVariables(CurrentFile& file, KeywordSet keywords) {
  const std::optional<SpectrumRam> ram = BeginView(file);
  if (!ram) return;
  const int prog = WordAt(*ram, kProgOffset);
  // The byte before E LINE is the mark that ends the variables.
  const ListingRange variables{*ram, WordAt(*ram, kVarsOffset), WordAt(*ram, kELineOffset) - 1};
  // The variables lie behind the program, so a VARS below PROG is refused as well.
  if (prog < kLowestProg || variables.start < prog) return;
  ListVariables(file.desk, file.screen_window, variables, keywords, {.character_source = ram});
}

void ShowUdgs(CurrentFile& file, KeywordSet keywords) {
  const std::optional<SpectrumRam> ram = BeginView(file);
  if (!ram) return;
  Desk& desk = file.desk;
  const SnapshotUdgsScope udgs(desk.terminal().text_engine, true);

  constexpr int kPerColumn = 7;
  desk.WindowWriteAt({6, 2}, "User Defined Graphics:");
  // The keyword set decides how many graphics there are, because its first keyword code ends their
  // range.
  for (int udg = 0; kFirstUdg + udg < FirstKeywordCode(keywords); ++udg) {
    // Fills columns of seven, 9 cells apart, with every second row left free. Graphic 8, the
    // letter I, goes to column 8 / 7 * 9 + 6 = 15 and row 8 % 7 * 2 + 7 = 9.
    const Cell cell{udg / kPerColumn * 9 + 6, udg % kPerColumn * 2 + 7};
    desk.WindowWriteAt(cell, std::string(1, static_cast<char>('A' + udg)) + ": ");
    WriteOwnGlyph(desk, *ram, kFirstUdg + udg);
  }
}

void ShowCharacterTable(CurrentFile& file) {
  const std::optional<SpectrumRam> ram = BeginView(file);
  if (!ram) return;
  Desk& desk = file.desk;

  constexpr int kPerColumn = 16;
  constexpr int kFirstRow = 6;
  // Seven columns of 16 show the codes 32 to 143. A code is the number above its column plus the
  // number at the left of its row, such as 32 + 5 = 37. The last step is 4 wide instead of 3,
  // because the heading 112 has three digits and would touch 128.
  constexpr std::array kHeadingColumns{6, 9, 12, 15, 18, 21, 25};
  desk.WindowWriteAt({10, 2}, "SPECTRUM-ASCII:");
  for (int i = 0; i < kPerColumn; ++i) desk.WindowWriteAt({4, kFirstRow + i}, IntToText(i, 2));

  int code = ' ';
  for (const int column : kHeadingColumns) {
    desk.WindowWriteAt({column, 4}, IntToText(code, 2));
    for (int i = 0; i < kPerColumn; ++i) {
      desk.WindowGotoXY({column + 1, kFirstRow + i});
      WriteOwnGlyph(desk, *ram, code++);
    }
  }
}

void ShowSystemVariables(CurrentFile& file, KeywordSet keywords) {
  const std::optional<SpectrumRam> ram = BeginView(file);
  if (!ram) return;
  Desk& desk = file.desk;
  // The extent is that of the current window, so this relies on BeginView having chosen the SCREEN
  // window.
  const int most_hidden = kMaxString - desk.GetWindowExtent().width;
  int hidden = 0;  // Characters at the left of every line.

  // Both callbacks hold `hidden` by reference: a key changes it, and the browser's next drawing
  // cuts that many characters off every line.
  LineBrowser browser(desk, file.screen_window, kSysVarCount, kAllArrows, [&](int n, int row) {
    std::string line = SysVarLine(*ram, n, keywords);
    DeleteLeft(line, hidden);
    desk.WindowWriteRow(row, line, FontSet::kSpectrum);
  });
  browser.Browse([&](Key key) {
    switch (key) {
      case Key::kLeft: hidden = std::max(hidden - 1, 0); break;
      case Key::kRight: hidden = std::min(hidden + 1, most_hidden); break;
      case Key::kCtrlLeft: hidden = 0; break;
      default: break;
    }
  });
}

void ShowMemoryDump(CurrentFile& file, KeywordSet keywords) {
  if (const std::optional<SpectrumRam> ram = BeginView(file)) {
    MemoryDump(file.desk, file.screen_window, *ram, keywords, kRamStart);
  }
}

}  // namespace mor
