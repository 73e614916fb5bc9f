#pragma once

#include <optional>

#include "platform/devices/key.h"

namespace mor {

enum class ScrollCommand {
  kUp,
  kDown,
  kHome,
  kLeft,
  kRight,
  kPageLeft,   // Ctrl+Left
  kPageRight,  // Ctrl+Right
  kPageUp,
  kPageDown,
  kEnd,
  kToggleCursor,  // No key of its own.
};

std::optional<ScrollCommand> ScrollCommandOf(Key key);
// The same for a list that does not scroll sideways.
std::optional<ScrollCommand> VerticalCommandOf(Key key);

// A list of `count` lines, of which a window shows `height`.
struct ListSize {
  int count = 0;
  int height = 0;
};

// How much has to be drawn again after a move.
enum class ListChange { kNone, kCursor, kPage };

// A cursor on a line of a list. The list scrolls only as far as it must to keep it in sight.
struct ListCursor {
  // The window row that the cursor is on.
  int Row() const { return current - top; }

  // Both stop at the ends of the list. Sideways commands do nothing.
  ListChange Move(ScrollCommand command, ListSize size);
  ListChange MoveTo(int line, ListSize size);
  // Scrolls the cursor into sight; true when that took a scroll.
  bool Reveal(int height);

  int current = 1;  // From 1.
  int top = 0;      // The number of lines above the window.
};

// For a list without a cursor: the number of lines above the window after a command.
int ScrolledTop(int top, ScrollCommand command, ListSize size);

}  // namespace mor
