/*
 * Keeps the block list of a tape, with its cursor and sideways position, and draws it in the
 * BLOCKS window. Block numbers count from 1 throughout. The cursor bar is drawn by XOR, so each
 * move has to take it off at the old row before the cursor changes. A change of page or column
 * marks the whole list for redrawing, which ends by putting the bar back.
 */
#include "spectrum/views/tape_block_list.h"

#include <algorithm>

#include "framework/text/strings.h"
#include "spectrum/formats/tape_block_text.h"

namespace mor {
namespace {

// As far to the right as the list can be scrolled.
constexpr int kColumnLimit = 128;

CellRect Area(const TapeBlockList& list) { return list.desk.GetWindowExtent(list.window); }
ListSize SizeOf(const TapeBlockList& list) { return {TapeBlockCount(list), Area(list).height}; }

void DrawRow(const TapeBlockList& list, int row) {
  const int n = list.cursor.top + row;
  // Rows below the last block get a null entry and are written as empty lines, which wipes what
  // stood there.
  const TapeBlockEntry* block = TapeBlockAt(list, n);
  list.desk.ResetWindowColours();
  // A selected number of 0 marks no row, since n starts at 1.
  if (n == OptionSelectedBlock(list.option_set)) list.desk.SetWindowColours({.bright = true});
  if (block && block->header) list.desk.SetWindowColours({.ink = Colour::kRed});

  std::string line = block ? TapeBlockLine(*block, list.keyword_set) : "";
  DeleteLeft(line, list.start_column - 1);
  list.desk.WindowWriteRow(row, line, FontSet::kSpectrum);
}

// Removes the bar, moves the cursor, and draws the bar again.
template <typename Move>
void MoveCursor(TapeBlockList& list, Move move) {
  // This must come before the move, because the bar is placed by the cursor's present row. After a
  // change of page the redraw adds the new bar itself; a second call here would remove it again.
  DrawTapeBlockCursor(list);
  if (move(list.cursor) == ListChange::kPage) {
    RedrawTapeBlockList(list);
  } else {
    DrawTapeBlockCursor(list);
  }
}

void ScrollSideways(TapeBlockList& list, int columns) {
  // In a window 40 wide the first column goes up to 128 - 40 = 88. The max keeps the clamp's
  // bounds in order when the window is wider than the limit.
  const int last = std::max(1, kColumnLimit - Area(list).width);
  const int column = std::clamp(list.start_column + columns, 1, last);
  if (column == list.start_column) return;
  list.start_column = column;
  RedrawTapeBlockList(list);
}

}  // namespace

void OpenTapeBlockList(TapeBlockList& list, TapeLayout layout) {
  list.blocks = layout == TapeLayout::kWarajevo
                    ? ReadWarajevoBlocks(list.dos, list.file_name)
                    : ReadTapBlocks(list.dos, list.file_name, list.load_buffer);

  // The first block with a header sets the option; a tape without headers leaves it as it was.
  const auto first = std::ranges::find_if(
      list.blocks, [](const TapeBlockEntry& block) { return block.header.has_value(); });
  if (first != list.blocks.end()) {
    SetFirstBlockOption(list.option_set, first->header->type == HeaderType::kBytes);
  }
}

const TapeBlockEntry* TapeBlockAt(const TapeBlockList& list, int n) {
  return n >= 1 && n <= TapeBlockCount(list) ? &list.blocks[n - 1] : nullptr;
}

BlockParameters GetBlockParameters(const TapeBlockList& list, int n) {
  const TapeBlockEntry* block = TapeBlockAt(list, n);
  return block ? block->parameters : BlockParameters{};
}

void SetBlockParameters(TapeBlockList& list, int n, BlockParameters parameters) {
  if (TapeBlockAt(list, n)) list.blocks[n - 1].parameters = parameters;
}

void DrawTapeBlockList(TapeBlockList& list) {
  // While the list is hidden the request stays pending, and the first call after it becomes
  // visible carries it out.
  if (!list.visible || !list.redraw_pending) return;
  list.desk.SetCurrentWindow(list.window);
  for (int row = 1; row <= Area(list).height; ++row) DrawRow(list, row);
  list.redraw_pending = false;
  DrawTapeBlockCursor(list);
}

void RedrawTapeBlockList(TapeBlockList& list) {
  list.redraw_pending = true;
  DrawTapeBlockList(list);
}

void DrawTapeBlockCursor(const TapeBlockList& list) {
  if (!list.visible) return;
  list.desk.XorWindowCursor(list.window, {1, list.cursor.Row(), Area(list).width, 1},
                            CursorShape::kFilled);
}

void TapeBlockMove(TapeBlockList& list, ScrollCommand command) {
  const int width = Area(list).width;
  switch (command) {
    // Integer division rounds toward zero, so a width of 41 gives steps of 20 in both directions.
    case ScrollCommand::kLeft: ScrollSideways(list, -width / 2); break;
    case ScrollCommand::kRight: ScrollSideways(list, width / 2); break;
    case ScrollCommand::kPageLeft: ScrollSideways(list, -width); break;
    case ScrollCommand::kPageRight: ScrollSideways(list, width); break;
    default:
      MoveCursor(list, [&](ListCursor& cursor) { return cursor.Move(command, SizeOf(list)); });
  }
}

void TapeBlockGoto(TapeBlockList& list, int n) {
  MoveCursor(list, [&](ListCursor& cursor) { return cursor.MoveTo(n, SizeOf(list)); });
}

}  // namespace mor
