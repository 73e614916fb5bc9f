/*
 * Draws text cell by cell into a rectangle and moves a cursor that is kept in screen cells. Each
 * character goes through AdvanceCursor, and a full row through TextWindowNewLine, which wraps,
 * stays or calls the virtual Scroll. The paged window overrides Scroll to ask the user first, and
 * its answer can move the cursor or stop further scrolling until PagedTextWindowHome is called.
 */
#include "framework/desk/text_window.h"

#include "framework/desk/key_wait.h"
#include "framework/desk/message_line.h"

namespace mor {

TextWindow::TextWindow(Terminal& terminal, const CellRect& area, WrapMode wrap_mode)
    : terminal_(terminal), area_(area), wrap_mode_(wrap_mode), cursor_(area.At({1, 1})) {}

void TextWindow::TextWindowGotoXY(Cell inside) {
  const bool reachable = inside.column >= 1 && inside.column <= area_.width && inside.row >= 0 &&
                         inside.row <= area_.height + 1;
  cursor_ = area_.At(reachable ? inside : Cell{1, 1});
}

void TextWindow::TextWindowCursorBack() {
  if (cursor_.column > area_.left) {
    // In the top left cell neither branch applies, and the cursor stays.
    --cursor_.column;
  } else if (cursor_.row > area_.top) {
    cursor_ = {area_.Right(), cursor_.row - 1};
  }
}

WriteResult TextWindow::TextWindowNewLine(const WindowColours& scroll_colours) {
  cursor_.column = area_.left;
  if (cursor_.row < area_.Bottom()) {
    ++cursor_.row;
    return {.line_end = true};
  }
  if (wrap_mode_ == WrapMode::kToTop) cursor_.row = area_.top;
  // Nothing may set the cursor after this call, since Scroll can send it to the top for a new
  // page.
  if (wrap_mode_ == WrapMode::kScroll) Scroll(scroll_colours);
  return {.line_end = true, .bottom_reached = true, .wrapped = wrap_mode_ == WrapMode::kToTop};
}

WriteResult TextWindow::AdvanceCursor(const WindowColours& scroll_colours) {
  // The cursor leaves a row as soon as its last cell is filled, not when the next character comes.
  if (cursor_.column >= area_.Right()) return TextWindowNewLine(scroll_colours);
  ++cursor_.column;
  return {};
}

WriteResult TextWindow::WriteCellChar(char character, const WindowColours& colours,
                                      const Lettering& lettering,
                                      const WindowColours& scroll_colours) {
  terminal_.text_engine.DrawGlyph(cursor_, character, colours, lettering);
  return AdvanceCursor(scroll_colours);
}

WriteResult TextWindow::WriteCellText(std::string_view text, const WindowColours& colours,
                                      const Lettering& lettering,
                                      const WindowColours& scroll_colours) {
  WriteResult result;
  for (const char character : text) {
    // Each character gives a fresh result, so a bottom passed earlier in the text has to be
    // carried over.
    const bool bottom_reached = result.bottom_reached;
    result = WriteCellChar(character, colours, lettering, scroll_colours);
    result.bottom_reached |= bottom_reached;
    if (result.wrapped) break;
  }
  return result;
}

void PagedTextWindow::PagedTextWindowHome() {
  // Counts as a full page, so the next scroll asks before it moves anything.
  page_counter_ = kFullPage;
  stopped_ = false;
  TextWindowGotoXY({1, 1});
}

bool PagedTextWindow::Scroll(const WindowColours& colours) {
  if (!paging_ || stopped_) return true;
  if (page_counter_ >= TextWindowHeight()) {
    // With 20 rows, 20 scrolls follow before the next question.
    page_counter_ = 0;
    switch (AskForNextPage()) {
      case CharKey('Q'): stopped_ = true; return false;
      // Nothing is scrolled or cleared; the new page is written over the old one from the top.
      case CharKey('N'): PagedTextWindowHome(); return true;
      default: break;
    }
  }
  terminal().text_engine.ScrollCellRect(Area(), colours);
  ++page_counter_;
  return true;
}

Key PagedTextWindow::AskForNextPage() {
  ShowMessage(terminal(), "(S)croll (N)ew page (Q)uit");
  const Key answer = WaitForKey(terminal()).key;
  ShowMessage(terminal(), "");
  return UpCaseAscii(answer);
}

void WriteScreenText(Terminal& terminal, Cell start, std::string_view text,
                     const WindowColours& colours) {
  // From column 75 of 80 this is six cells wide. Filling the last one wraps the one-row window,
  // which makes WriteCellText drop the rest.
  const CellRect rest_of_row{start.column, start.row, kColumns - start.column + 1, 1};
  TextWindow(terminal, rest_of_row, WrapMode::kToTop).WriteCellText(text, colours, {}, colours);
}

}  // namespace mor
