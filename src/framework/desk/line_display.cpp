/*
 * Turns an edited text into coloured cells and writes them into a window. BuildLineDisplay runs a
 * DisplayBuilder over the text; Show takes it byte by byte, and each cell gets the attribute that
 * the colour codes so far have set. Pending input is shown in place of its mark through a nested
 * call of Show. DrawLineInput then writes the finished cells and blanks the rest of the window.
 */
#include "framework/desk/line_display.h"

#include <algorithm>
#include <utility>

#include "framework/memory/string_bound.h"
#include "platform/dos/bytes.h"

namespace mor {
namespace {

constexpr char kUnshowable = '?';

class DisplayBuilder {
 public:
  explicit DisplayBuilder(const LineAppearance& appearance)
      : appearance_(appearance), attribute_(DecodeAttribute(appearance.attribute)) {}

  void Show(std::string_view text, std::string_view pending) {
    while (!text.empty()) {
      const std::uint8_t code = CodeOf(text.front());
      if (IsColourCode(code)) {
        text.remove_prefix(ApplyColourCode(text));
        continue;
      }
      if (code == CursorMark) {
        AppendCursor();
      } else if (code == PendingMark) {
        // The nested call shares cells and attribute, so a colour code in the pending input also
        // colours what follows. Its own pending text is empty, which ends the recursion.
        Show(pending, "");
      } else {
        AppendShownChar(code);
      }
      text.remove_prefix(1);
    }
  }

  std::vector<DisplayCell> cells;

 private:
  void Append(char character) { cells.push_back({character, EncodeAttribute(attribute_)}); }

  void AppendCursor() {
    Attribute flashing = attribute_;
    flashing.flash = true;
    cells.push_back({appearance_.cursor_letter, EncodeAttribute(flashing)});
  }

  void AppendShownChar(std::uint8_t code) {
    if (code < kRndToken || !appearance_.spell_keywords) {
      Append(code < ' ' ? kUnshowable : static_cast<char>(code));
      return;
    }
    // The blank is added at the start of the line too, and behind a cursor letter, but not doubled
    // after a blank.
    if (TakesLeadingBlank(code) && (cells.empty() || cells.back().character != ' ')) Append(' ');
    for (const char letter : SpectrumCharText(code, appearance_.keyword_set)) Append(letter);
  }

  // Gives the number of bytes used up. The cursor may stand between a code and its value.
  std::size_t ApplyColourCode(std::string_view text) {
    const std::uint8_t code = CodeOf(text[0]);
    const bool around_cursor = text.size() > 1 && text[1] == CursorMark;
    // A value right behind its code uses up 2 bytes; with the cursor in between it is 3.
    const std::size_t step = around_cursor ? 3 : 2;
    // If the value is missing or too large, only the code is used up and shown as '?'. The byte
    // behind it is then treated on its own.
    if (text.size() < step || CodeOf(text[step - 1]) > MaxColourArgument(code)) {
      Append(kUnshowable);
      return 1;
    }
    // The cursor is added before the value takes effect, so it still has the old colours.
    if (around_cursor) AppendCursor();
    const std::uint8_t value = CodeOf(text[step - 1]);
    if (code == kInkCode) attribute_.ink = Colour{value};
    if (code == kPaperCode) attribute_.paper = Colour{value};
    if (code == kFlashCode) attribute_.flash = value != 0;
    if (code == kBrightCode) attribute_.bright = value != 0;
    return step;
  }

  const LineAppearance& appearance_;
  Attribute attribute_;
};

}  // namespace

std::vector<DisplayCell> BuildLineDisplay(std::string_view text, std::string_view pending,
                                          const LineAppearance& appearance) {
  DisplayBuilder builder(appearance);
  builder.Show(text, pending);
  // The minimum means that this can only shorten the display.
  builder.cells.resize(std::min<std::size_t>(builder.cells.size(), kMaxString));
  // A member of a local object is not moved on return by itself, so the move avoids a copy.
  return std::move(builder.cells);
}

void DrawLineInput(const LineInputField& field, const std::vector<DisplayCell>& display,
                   int start_row, FontSet font) {
  Desk& desk = field.desk;
  desk.SetCurrentWindow(field.window);
  desk.WindowHome();
  desk.ResetWindowColours();
  desk.WindowGotoXY({1, start_row});
  for (const DisplayCell& cell : display) {
    desk.SetWindowAttribute(cell.attribute);
    desk.WindowWriteChar(cell.character, font);
  }

  // A line that has shrunk may have left cells on any of the rows below.
  desk.ResetWindowColours();
  const CellRect area = desk.GetWindowExtent();
  // Counts the cells from start_row to the bottom: in a window of 32 by 4, row 3 leaves 2 * 32 =
  // 64, so a display of 40 cells is followed by 24 blanks.
  const int room = (area.height - start_row + 1) * area.width;
  for (auto cell = std::ssize(display); cell < room; ++cell) desk.WindowWriteChar(' ');
}

}  // namespace mor
