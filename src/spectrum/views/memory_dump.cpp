/*
 * Shows memory as rows of an address, eight hexadecimal bytes and the same bytes as characters.
 * MemoryDump works out the number of lines and gives a LineBrowser a callback that draws one of
 * them from the shared Dump.
 */
#include "spectrum/views/memory_dump.h"

#include <string>
#include <string_view>

#include "framework/text/number_text.h"
#include "spectrum/views/line_browser.h"

namespace mor {
namespace {

constexpr int kBytesPerLine = 8;
constexpr int kHexColumn = 7;
constexpr int kCharacterColumn = 24;

struct Dump {
  Desk& desk;
  ByteView bytes;
  KeywordSet keywords;
  std::uint16_t start_address;
};

void Write(const Dump& dump, Cell cell, Colour ink, std::string_view text) {
  dump.desk.SetWindowColours({.ink = ink});
  dump.desk.WindowWriteAt(cell, text, FontSet::kSpectrum);
}

void DrawDumpLine(const Dump& dump, int line, int row) {
  const int first = (line - 1) * kBytesPerLine;
  Write(dump, {1, row}, Colour::kBlue, WordToText(dump.start_address + first, 5));
  for (int i = 0; i < kBytesPerLine; ++i) {
    std::string digits = "  ";
    char character = ' ';
    // Past the last byte the cells are still written, as blanks, so a short last line leaves
    // nothing of an earlier one behind.
    if (first + i < std::ssize(dump.bytes)) {
      const std::uint8_t byte = dump.bytes[first + i];
      digits = WordToRadixText(byte, Radix::kHexadecimal, 2, '0');
      // Codes from the first keyword on stand for whole words, so a dot keeps them to one cell.
      character = byte < FirstKeywordCode(dump.keywords) ? static_cast<char>(byte) : '.';
    }
    // The digits have no blanks between them: a chequered pattern keeps the bytes apart.
    const Colour ink = (line + i) % 2 != 0 ? Colour::kRed : Colour::kBlue;
    Write(dump, {kHexColumn + 2 * i, row}, ink, digits);
    Write(dump, {kCharacterColumn + i, row}, ink, {&character, 1});
  }
}

}  // namespace

void MemoryDump(Desk& desk, int window, ByteView bytes, KeywordSet keywords,
                std::uint16_t start_address) {
  if (bytes.empty()) return;
  const Dump dump{desk, bytes, keywords, start_address};
  // Rounds up to whole lines: 17 bytes give (17 + 7) / 8 = 3.
  const int lines = (std::ssize(bytes) + kBytesPerLine - 1) / kBytesPerLine;
  LineBrowser browser(desk, window, lines, "{DOWN} {UP}",
                      [&](int line, int row) { DrawDumpLine(dump, line, row); });
  if (!browser.AllInSight()) browser.Browse();
  // The last drawing leaves the window without a bright line.
  browser.Draw(/*with_cursor=*/false);
}

}  // namespace mor
