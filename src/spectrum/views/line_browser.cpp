/*
 * Shows a list in a window through a callback that draws one line, and moves a bright cursor line
 * with the keys. Browse draws every visible row again before each key, so whatever `other_key`
 * changes shows up on the next pass without a redraw of its own.
 */
#include "spectrum/views/line_browser.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/desk/key_wait.h"

namespace mor {

LineBrowser::LineBrowser(Desk& desk, int window, int count, std::string_view arrows,
                         DrawLine draw_line)
    : desk_(desk),
      size_{count, desk.GetWindowExtent(window).height},
      draw_line_(std::move(draw_line)) {
  desk.SetCurrentWindow(window);
  desk.WindowHome();
  desk.SetWindowPaging(false);
  ShowMessage(desk.terminal(), KeyHelpText(std::string(arrows) + "-move  {ENTER}, {ESC}-quit"));
}

void LineBrowser::Draw(bool with_cursor) const {
  for (int row = 1; row <= std::min(size_.count, size_.height); ++row) {
    desk_.ResetWindowColours();
    // The colours are set afresh for each row, since the callback may have changed them in the row
    // before.
    desk_.SetWindowColours({.bright = with_cursor && row == cursor_.Row()});
    draw_line_(cursor_.top + row, row);
  }
  desk_.ResetWindowColours();
}

void LineBrowser::Browse(const std::function<void(Key)>& other_key) {
  while (true) {
    Draw(/*with_cursor=*/true);
    const Key key = WaitForKey(desk_.terminal()).key;
    if (key == Key::kEsc || key == Key::kEnter) return;
    if (const std::optional<ScrollCommand> command = VerticalCommandOf(key)) {
      cursor_.Move(*command, size_);
    } else if (other_key) {
      other_key(key);
    }
  }
}

}  // namespace mor
