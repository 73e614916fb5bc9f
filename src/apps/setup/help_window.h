#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/desk/desk.h"
#include "framework/desk/list_cursor.h"

namespace mor {

// The description of a configuration item and, below it in yellow, its example.
class HelpWindow {
 public:
  HelpWindow(Desk& desk, int window);

  // Draws the text of a template entry, or nothing for number 0. A new text starts at its first
  // line. Drawing gives way to a waiting key, and is taken up again by the next call.
  void ShowHelp(int number);
  void Scroll(ScrollCommand command);

 private:
  enum class LineKind { kDescription, kExample };

  struct Line {
    LineKind kind = LineKind::kDescription;
    std::string text;
  };

  void RebuildHelp(int number);
  void AddWrappedText(std::string_view text, LineKind kind);
  void InvalidateHelp() { drawn_ = false; }

  Desk& desk_;
  int window_;
  CellRect area_;
  std::vector<Line> lines_;
  int number_ = 0;
  int top_ = 0;  // The number of lines above the window.
  bool drawn_ = false;
};

}  // namespace mor
