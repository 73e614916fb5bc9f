/*
 * Turns keys into scroll commands and commands into positions, for lists with or without a cursor.
 * A command becomes a signed distance that may point outside the list. Move, by way of MoveTo, and
 * ScrolledTop bring the result back into range.
 */
#include "framework/desk/list_cursor.h"

#include <algorithm>

namespace mor {
namespace {

// How many lines down a command asks to go.
int Distance(ScrollCommand command, ListSize size) {
  switch (command) {
    case ScrollCommand::kUp: return -1;
    case ScrollCommand::kDown: return +1;
    case ScrollCommand::kPageUp: return -size.height;
    case ScrollCommand::kPageDown: return +size.height;
    // Overshoots from any line of the list; the callers' limits stop it at the first.
    case ScrollCommand::kHome: return -size.count;
    case ScrollCommand::kEnd: return +size.count;
    default: return 0;
  }
}

}  // namespace

std::optional<ScrollCommand> VerticalCommandOf(Key key) {
  switch (key) {
    case Key::kUp: return ScrollCommand::kUp;
    case Key::kDown: return ScrollCommand::kDown;
    case Key::kPageUp: return ScrollCommand::kPageUp;
    case Key::kPageDown: return ScrollCommand::kPageDown;
    case Key::kHome: return ScrollCommand::kHome;
    case Key::kEnd: return ScrollCommand::kEnd;
    default: return std::nullopt;
  }
}

std::optional<ScrollCommand> ScrollCommandOf(Key key) {
  switch (key) {
    case Key::kLeft: return ScrollCommand::kLeft;
    case Key::kRight: return ScrollCommand::kRight;
    case Key::kCtrlLeft: return ScrollCommand::kPageLeft;
    case Key::kCtrlRight: return ScrollCommand::kPageRight;
    default: return VerticalCommandOf(key);
  }
}

ListChange ListCursor::Move(ScrollCommand command, ListSize size) {
  return MoveTo(current + Distance(command, size), size);
}

ListChange ListCursor::MoveTo(int line, ListSize size) {
  const int target = std::max(1, std::min(line, size.count));
  if (target == current) return ListChange::kNone;
  current = target;
  return Reveal(size.height) ? ListChange::kPage : ListChange::kCursor;
}

bool ListCursor::Reveal(int height) {
  const int previous = top;
  top = std::min(std::max(top, current - height), current - 1);
  return top != previous;
}

int ScrolledTop(int top, ScrollCommand command, ListSize size) {
  // Four lines in 10 rows give at most -6, which the outer limit turns into 0.
  return std::max(0, std::min(top + Distance(command, size), size.count - size.height));
}

}  // namespace mor
