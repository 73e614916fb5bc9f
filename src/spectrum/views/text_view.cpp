/*
 * Shows a loaded text in a window, scrolls it both ways and lets one marked stretch flash.
 * TextViewSetText splits the buffer into lines and returns to the top left without drawing, so
 * TextViewDraw has to follow. The scroll functions work out a new position, and Shift stores it
 * and draws the window again if it differs. `top_line` and `left_column` count the hidden lines
 * and columns, so both are 0 at the start, while lines and columns themselves count from 1.
 */
#include "spectrum/views/text_view.h"

#include <algorithm>

#include "framework/desk/list_cursor.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr char kEndOfFileMark = '\x1A';

void DrawLine(const TextView& view, std::string_view line, Cell start, int width) {
  // The old DOS end mark, Ctrl-Z, would show as a stray character; one at the end of the line is
  // left out.
  if (line.ends_with(kEndOfFileMark)) line.remove_suffix(1);
  const MarkedLine parts = SplitMarkedLine(line, view.left_column + 1, width, view.mark);
  view.desk.WindowWriteAt(start, parts.before);
  if (!parts.marked.empty()) {
    view.desk.SetWindowColours({.flash = true});
    view.desk.WindowWriteHere(parts.marked);
    view.desk.SetWindowColours({.flash = false});
  }
  view.desk.WindowWriteHere(parts.after);
}

// `position` refers to a member of `view`, so it must be stored before the drawing, which reads it
// from there.
void Shift(TextView& view, int& position, int target) {
  if (position == target) return;
  position = target;
  TextViewDraw(view);
}

void Scroll(TextView& view, ScrollCommand command) {
  const ListSize size{TextViewCountLines(view), view.desk.GetWindowExtent(view.window).height};
  Shift(view, view.top_line, ScrolledTop(view.top_line, command, size));
}

void ScrollSideways(TextView& view, int direction) {
  const int width = view.desk.GetWindowExtent(view.window).width;
  // The longest line sets the limit: 100 characters in a window of 80 allow 20 hidden columns, so
  // a step of 40 stops at 20. When all lines fit, the limit is 0.
  const int limit = std::max(0, std::min<int>(view.text.longest, kMaxString) - width);
  Shift(view, view.left_column, std::clamp(view.left_column + direction * (width / 2), 0, limit));
}

}  // namespace

void TextViewSetText(TextView& view, LoadedText loaded) {
  view.loaded = loaded;
  // The buffer may be larger than the text, so just the loaded part is split.
  view.text = SplitTextLines(AsText(view.buffer).substr(0, loaded.length));
  view.left_column = 0;
  view.top_line = 0;
}

int TextViewCountLines(const TextView& view) { return std::ssize(view.text.lines); }

std::string_view TextViewGetLine(const TextView& view, int n) {
  return n >= 1 && n <= TextViewCountLines(view) ? view.text.lines[n - 1] : std::string_view();
}

Real TextViewPercentLoaded(const TextView& view, std::int32_t file_size) {
  // A file that was loaded whole counts as 100, and so does an empty one, which also avoids a
  // division by zero. Otherwise 30000 bytes of 40000 give 75.
  if (!view.loaded.truncated || file_size == 0) return 100;
  return Real(view.loaded.length * 100) / file_size;
}

void TextViewDraw(const TextView& view) {
  Desk& desk = view.desk;
  desk.SetCurrentWindow(view.window);
  desk.ResetWindowColours();
  desk.SetWindowPaging(false);
  const CellRect area = desk.GetWindowExtent();
  TextViewDrawLines(view, {1, 1, area.width, area.height});
  desk.SetWindowPaging(true);
}

// Rows behind the last line get an empty text, which is padded to the full width and so clears
// them. Colours and paging are left as the caller set them.
void TextViewDrawLines(const TextView& view, const CellRect& inside) {
  view.desk.SetCurrentWindow(view.window);
  for (int row = 1; row <= inside.height; ++row) {
    DrawLine(view, TextViewGetLine(view, view.top_line + row), inside.At({1, row}), inside.width);
  }
}

// Cuts off the columns at the left, pads the rest and splits it around the mark. With "abcdef",
// first column 3 and width 4, "cdef" is shown; a mark at column 4 of length 2 gives "c", "de" and
// "f". The clamps handle a mark that is partly out of sight: one at column 1 of length 4 gives an
// empty start, "cd" and "ef". With no mark in sight the middle part is empty.
MarkedLine SplitMarkedLine(std::string_view line, int first_column, int width, TextMark mark) {
  std::string shown(line);
  DeleteLeft(shown, first_column - 1);
  PadTo(shown, width);
  const int from = std::clamp(mark.start - first_column, 0, LengthOf(shown));
  const int to = std::clamp(mark.start - first_column + mark.length, from, LengthOf(shown));
  return {shown.substr(0, from), shown.substr(from, to - from), shown.substr(to)};
}

void TextViewLineUp(TextView& view) { Scroll(view, ScrollCommand::kUp); }
void TextViewLineDown(TextView& view) { Scroll(view, ScrollCommand::kDown); }
void TextViewPageUp(TextView& view) { Scroll(view, ScrollCommand::kPageUp); }
void TextViewPageDown(TextView& view) { Scroll(view, ScrollCommand::kPageDown); }
void TextViewHome(TextView& view) { Scroll(view, ScrollCommand::kHome); }
void TextViewEnd(TextView& view) { Scroll(view, ScrollCommand::kEnd); }
void TextViewScrollLeft(TextView& view) { ScrollSideways(view, -1); }
void TextViewScrollRight(TextView& view) { ScrollSideways(view, +1); }

}  // namespace mor
