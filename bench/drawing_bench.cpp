/*
 * Times three ways of filling the screen in memory: writing text, scrolling it and drawing a
 * Spectrum picture. Each function prepares its devices and data first, times the one drawing call,
 * and then looks at the last part to be drawn, so that a call which did too little fails instead
 * of seeming fast.
 */
#include <algorithm>
#include <string>

#include "bench/benchmarks.h"
#include "framework/desk/text_window.h"
#include "framework/zx/screen_drawing.h"
#include "support/builders/machine_builder.h"
#include "support/screen_reader.h"
#include "support/scripted_devices.h"

namespace mor {
namespace {

using namespace std::chrono_literals;

constexpr int kRepetitions = 100;
constexpr CellRect kAllCells{1, 1, kColumns, kRows};
constexpr WindowColours kColours{.ink = Colour::kYellow, .paper = Colour::kBlue};

// One letter for each cell, so the last kColumns letters are what the bottom row must show.
std::string ScreenOfLetters() {
  std::string text;
  for (const std::uint8_t byte : Noise(kColumns * kRows))
    text += static_cast<char>('A' + byte % 26);
  return text;
}

void WriteScreen(Terminal& terminal, std::string_view text) {
  TextWindow(terminal, kAllCells, WrapMode::kToTop).WriteCellText(text, kColours, {}, kColours);
}

// The row is kRows after writing, which also shows that filling the last cell did not scroll the
// screen. After a scroll by one line the same letters are at kRows - 1.
void RequireLastTextRow(const Terminal& terminal, int row, const std::string& text) {
  Require(ScreenText(terminal.graphics, {1, row}) == text.substr(text.size() - kColumns),
          "the end of the text on the screen");
}

double WriteText() {
  ScriptedDevices devices;
  Terminal terminal(devices.Get());
  const std::string text = ScreenOfLetters();
  const double seconds = SecondsFor([&] { WriteScreen(terminal, text); });
  RequireLastTextRow(terminal, kRows, text);
  return seconds;
}

double ScrollText() {
  ScriptedDevices devices;
  Terminal terminal(devices.Get());
  const std::string text = ScreenOfLetters();
  WriteScreen(terminal, text);
  const double seconds =
      SecondsFor([&] { terminal.text_engine.ScrollCellRect(kAllCells, kColours); });
  RequireLastTextRow(terminal, kRows - 1, text);
  return seconds;
}

// As in the SCREEN window, with a border of one cell.
double DrawScreen() {
  constexpr Point kCorner{kCellSize, kCellSize};
  Bytes screen = Noise(kScreenSize);
  // The last byte is the attribute of the bottom right cell. With red ink on red paper the cell is
  // red whatever the noise in the bitmap, so one pixel is enough for the check below.
  screen.back() = EncodeAttribute({.ink = Colour::kRed, .paper = Colour::kRed});
  const CellRect cells{2, 2, kSpectrumColumns, kSpectrumRows};
  Graphics graphics;
  // The viewport takes in the border and starts one cell before the picture, which is why the
  // picture's corner lies at one cell from the viewport's own.
  graphics.SetViewport({.area = PixelsOf(cells.Grown(1))});

  const double seconds = SecondsFor([&] {
    DrawSpectrumScreen(graphics, SpectrumScreen(screen), kCorner, /*zoom=*/1, Colour::kBlue);
  });
  Require(graphics.Pixel(CornerOf({cells.Right(), cells.Bottom()})) == PcColour::kRed,
          "the last cell of the picture");
  return seconds;
}

}  // namespace

void AddDrawingBenchmarks(Report& report) {
  report.AddRow("Write a whole screen of text", report.Time("WriteText", kRepetitions, WriteText),
                2ms);
  report.AddRow("Scroll a whole screen of text",
                report.Time("ScrollText", kRepetitions, ScrollText), 2ms);
  report.AddRow("Draw a Spectrum screen at full size",
                report.Time("DrawScreen", kRepetitions, DrawScreen), 100us);
}

}  // namespace mor
