#pragma once

#include <functional>
#include <string_view>

#include "framework/desk/desk.h"
#include "framework/desk/list_cursor.h"

namespace mor {

// Lines in a window with a bright cursor line, for a view that takes the keys by itself. The window
// does not scroll while the browser lives.
class LineBrowser {
 public:
  // Draws line n into a row, in the window's current colours.
  using DrawLine = std::function<void(int n, int row)>;

  // `arrows` are the keys that the message line offers for moving, as KeyHelpText takes them.
  LineBrowser(Desk& desk, int window, int count, std::string_view arrows, DrawLine draw_line);
  LineBrowser(const LineBrowser&) = delete;
  LineBrowser& operator=(const LineBrowser&) = delete;
  ~LineBrowser() { desk_.SetWindowPaging(true); }

  bool AllInSight() const { return size_.count <= size_.height; }
  void Draw(bool with_cursor) const;
  // Moves the cursor until Esc or Enter. The keys that do not move it go to `other_key`.
  void Browse(const std::function<void(Key)>& other_key = {});

 private:
  Desk& desk_;
  ListSize size_;
  DrawLine draw_line_;
  ListCursor cursor_;
};

}  // namespace mor
