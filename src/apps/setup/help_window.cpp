/*
 * Keeps a help entry as a list of wrapped lines and paints the part of it that the window has room
 * for. ShowHelp refills the list when the number changes; a new text or a scroll clears drawn_,
 * and the next ShowHelp then paints the rows. The window must exist before the object is built,
 * since its size is read once, in the constructor.
 */
#include "apps/setup/help_window.h"

#include <utility>

#include "apps/setup/help_texts.h"
#include "framework/text/strings.h"

namespace mor {

HelpWindow::HelpWindow(Desk& desk, int window)
    : desk_(desk), window_(window), area_(desk.GetWindowExtent(window)) {}

void HelpWindow::ShowHelp(int number) {
  if (number != number_) RebuildHelp(number);
  if (drawn_) return;
  desk_.SetCurrentWindow(window_);
  for (int row = 1; row <= area_.height; ++row) {
    // drawn_ stays false here, so the next call starts again from row 1.
    if (desk_.terminal().KeyWaiting()) return;
    const Line line = top_ + row <= std::ssize(lines_) ? lines_[top_ + row - 1] : Line{};
    desk_.ResetWindowColours();
    if (line.kind == LineKind::kExample) desk_.SetWindowColours({.ink = Colour::kYellow});
    desk_.WindowWriteRow(row, line.text);
  }
  drawn_ = true;
}

void HelpWindow::Scroll(ScrollCommand command) {
  const ListSize size{.count = static_cast<int>(lines_.size()), .height = area_.height};
  const int top = ScrolledTop(top_, command, size);
  if (std::exchange(top_, top) != top) InvalidateHelp();
}

void HelpWindow::RebuildHelp(int number) {
  number_ = number;
  top_ = 0;
  lines_.clear();
  InvalidateHelp();
  if (number == 0) return;
  AddWrappedText(HelpDescriptions(number), LineKind::kDescription);
  lines_.emplace_back();
  AddWrappedText(HelpExamples(number), LineKind::kExample);
}

// An empty line counts only when text follows it; two in a row end the text.
void HelpWindow::AddWrappedText(std::string_view text, LineKind kind) {
  // The lines A, empty, B, empty, empty, C give A, empty, B: the gap is added together with B, and
  // the second empty line in a row ends the text before C.
  bool after_empty_line = false;
  for (std::string& line : WrapText(text, area_.width, kHelpMarkup)) {
    const bool empty = BlanksRemoved(line).empty();
    if (empty && after_empty_line) return;
    if (after_empty_line) lines_.push_back({.kind = kind});
    if (!empty) lines_.push_back({.kind = kind, .text = std::move(line)});
    after_empty_line = empty;
  }
}

}  // namespace mor
