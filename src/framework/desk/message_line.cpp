/*
 * Writes the bottom row: messages or a progress bar on the left, the memory figure or the busy
 * sign in the last cells. The terminal remembers the last bar and figure, so that unchanged ones
 * are not drawn again. ShowMessage leaves the remembered bar alone, so a bar that follows a
 * message needs `reset` to be sure of being drawn.
 */
#include "framework/desk/message_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/desk/key_wait.h"
#include "framework/desk/text_window.h"
#include "framework/text/bar_text.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr Cell kMessageCell{1, kRows};
constexpr Cell kFigureCell{kMessageWidth + 1, kRows};
constexpr int kFigureWidth = kColumns - kMessageWidth;
// The largest number that fits the six cells.
constexpr int kLargestFigure = 999'999;

constexpr WindowColours kProgressColours{
    .ink = Colour::kYellow, .paper = Colour::kMagenta, .bright = true};
constexpr WindowColours kFigureColours{.ink = Colour::kBlue, .paper = Colour::kWhite};

}  // namespace

void ShowMessage(Terminal& terminal, std::string_view text) {
  WriteScreenText(terminal, kMessageCell, Centred(text, kMessageWidth), kMessageColours);
}

bool AskYesNo(Terminal& terminal, std::string_view question) {
  ShowMessage(terminal, question);
  while (true) {
    switch (UpCaseAscii(WaitForKey(terminal, {.shift_digits = true}).key)) {
      case CharKey('Y'): return true;
      case CharKey('N'):
      case Key::kEsc: return false;
      default: break;
    }
  }
}

void ShowProgress(Terminal& terminal, double percent, bool reset) {
  const std::string bar =
      BarString({.cells = kMessageWidth, .to = static_cast<int>(std::lround(percent))});
  if (!reset && bar == terminal.bottom_row.progress) return;
  terminal.bottom_row.progress = bar;
  WriteScreenText(terminal, kMessageCell, bar, kProgressColours);
  // Progress is shown during work, when no wait for a key would present it.
  terminal.Present();
}

void ShowBusy(Terminal& terminal) {
  WriteScreenText(terminal, kFigureCell, "BUSY !", kMessageColours);
  // The sign has replaced the figure, so the next ShowFreeMemory must write it even if the number
  // is the same.
  ForceFreeMemory(terminal);
  terminal.Present();
}

void ShowFreeMemory(Terminal& terminal) {
  BottomRow& shown = terminal.bottom_row;
  const int figure = std::min(terminal.devices.memory.AvailableMebibytes(), kLargestFigure);
  // An empty optional equals no number, so a forgotten figure gets past this test.
  if (figure == shown.free_memory) return;
  WriteScreenText(terminal, kFigureCell, IntToText(figure, kFigureWidth), kFigureColours);
  shown.free_memory = figure;
}

void ForceFreeMemory(Terminal& terminal) { terminal.bottom_row.free_memory.reset(); }

}  // namespace mor
