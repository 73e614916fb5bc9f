#pragma once

#include <string_view>

#include "framework/desk/terminal.h"
#include "framework/display/cells.h"
#include "framework/display/text_engine.h"
#include "framework/display/window_colours.h"

namespace mor {

// What the cursor does when it passes the bottom row.
enum class WrapMode {
  kToTop,      // Goes back to the top row; the rest of a text is not written.
  kOverwrite,  // Stays on the bottom row.
  kScroll,     // Stays on the bottom row, and the window is asked to make room.
};

struct WriteResult {
  bool line_end = false;        // The last character filled its row.
  bool bottom_reached = false;  // The cursor passed the bottom row.
  bool wrapped = false;         // It went back to the top row.
  bool stopped = false;         // The user has answered the paging prompt with Q.
};

// A rectangle of cells with a text cursor.
class TextWindow {
 public:
  TextWindow(Terminal& terminal, const CellRect& area, WrapMode wrap_mode);
  virtual ~TextWindow() = default;

  const CellRect& Area() const { return area_; }
  int TextWindowLeft() const { return area_.left; }
  int TextWindowTop() const { return area_.top; }
  int TextWindowRight() const { return area_.Right(); }
  int TextWindowBottom() const { return area_.Bottom(); }
  int TextWindowWidth() const { return area_.width; }
  int TextWindowHeight() const { return area_.height; }

  // The rows just above and below the window count too; any other place is its top left cell.
  void TextWindowGotoXY(Cell inside);
  void TextWindowCursorBack();
  // A window that scrolls clears its new row in these colours.
  WriteResult TextWindowNewLine(const WindowColours& scroll_colours);

  WriteResult WriteCellChar(char character, const WindowColours& colours,
                            const Lettering& lettering, const WindowColours& scroll_colours);
  WriteResult WriteCellText(std::string_view text, const WindowColours& colours,
                            const Lettering& lettering, const WindowColours& scroll_colours);

 protected:
  virtual bool Scroll(const WindowColours& /*colours*/) { return false; }

  Terminal& terminal() const { return terminal_; }

 private:
  WriteResult AdvanceCursor(const WindowColours& scroll_colours);

  Terminal& terminal_;
  CellRect area_;
  WrapMode wrap_mode_;
  Cell cursor_;  // A screen cell.
};

// A text window that stops after each full page and asks the user before it scrolls on.
class PagedTextWindow : public TextWindow {
 public:
  using TextWindow::TextWindow;

  // Without paging the window does not scroll at all.
  void SetPaging(bool on) { paging_ = on; }
  bool ReportStopped() const { return stopped_; }
  void PagedTextWindowHome();

 protected:
  bool Scroll(const WindowColours& colours) override;

 private:
  static constexpr int kFullPage = 0x7FFF;

  Key AskForNextPage();

  bool paging_ = true;
  int page_counter_ = kFullPage;  // Lines scrolled since the last prompt.
  bool stopped_ = false;
};

// Writes outside all windows, in the code-page font, up to the end of the row.
void WriteScreenText(Terminal& terminal, Cell start, std::string_view text,
                     const WindowColours& colours);

}  // namespace mor
