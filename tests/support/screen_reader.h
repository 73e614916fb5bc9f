#pragma once

#include <string>
#include <vector>

#include "framework/display/cells.h"
#include "framework/display/window_colours.h"
#include "platform/graphics/graphics.h"

// Reads text back from the pixels, in either font and in any colours. A cell that shows no glyph
// reads as kUnreadable.

namespace mor {

inline constexpr char kUnreadable = '\xA8';

// From a cell to the right, without trailing blanks.
std::string ScreenText(const Graphics& graphics, Cell start, int width = kColumns);
std::vector<std::string> ScreenLines(const Graphics& graphics, const CellRect& area);
// The lines, each ended by "\n".
std::string ScreenPage(const Graphics& graphics, const CellRect& area = {1, 1, kColumns, kRows});
// The message or key-help line, without blanks at either end.
std::string MessageText(const Graphics& graphics);

// A blank cell has its paper as its ink too.
InkAndPaper ScreenColours(const Graphics& graphics, Cell cell);

}  // namespace mor
