#pragma once

#include <string_view>

#include "framework/desk/terminal.h"
#include "framework/display/window_colours.h"

namespace mor {

// Row 60: messages, key help and the progress bar share its first 74 columns; the free-memory
// figure and "BUSY !" the last six.
inline constexpr int kMessageWidth = 74;

// Bright yellow on red, for messages and for the program's title.
inline constexpr WindowColours kMessageColours{
    .ink = Colour::kYellow, .paper = Colour::kRed, .bright = true};

// An empty text clears the line.
void ShowMessage(Terminal& terminal, std::string_view text);
// Waits for Y, N or Esc. The question stays in the line.
bool AskYesNo(Terminal& terminal, std::string_view question);
// `reset` starts a new bar, which is drawn even if it looks like the last one.
void ShowProgress(Terminal& terminal, double percent, bool reset = false);
void ShowBusy(Terminal& terminal);

// Writes the free-memory figure if it changed or was overwritten.
void ShowFreeMemory(Terminal& terminal);
// For a program that has drawn over the whole screen.
void ForceFreeMemory(Terminal& terminal);

}  // namespace mor
