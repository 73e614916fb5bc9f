#pragma once

#include <optional>

#include "calculator/basic_evaluator.h"
#include "framework/desk/line_input.h"
#include "framework/desk/list_cursor.h"
#include "spectrum/views/current_file.h"
#include "spectrum/views/cursor_block.h"

// What the user does with a tape. Nothing happens unless the open file is one.

namespace mor {

struct TapeOpening {
  bool show = true;
  std::optional<Point> thumbnail_at;  // Otherwise the screen goes into the SCREEN window.
};

// Follows InfosBuild: gives the selected block its stored parameters, and puts the cursor on the
// first screen from there on. False when there is none, or when its thumbnail cannot be drawn.
bool TapeViewOpen(CurrentFile& file, const TapeOpening& opening = {});

void CurrentFileDrawTapeBlocks(CurrentFile& file);
void TapeViewMove(CurrentFile& file, ScrollCommand command);
// Makes the cursor block the tape's start block, or with `clear` leaves the tape without one.
void TapeViewSelectBlock(CurrentFile& file, bool clear);

struct BlockShowing {
  bool next = false;  // The search starts behind the cursor block.
  PictureSize size = PictureSize::kWindow;
};

// Moves the cursor to a block that makes a screen and shows it. False when there is none.
bool TapeViewShowBlock(CurrentFile& file, const BlockShowing& showing = {});
void TapeViewListBasic(CurrentFile& file, BasicPart part);
void TapeViewDump(CurrentFile& file, KeywordSet keywords);

enum class BlockParameter { kAdr, kSkp, kExp };

// Asks until the answer lies in the parameter's range, or the user gives up.
void TapeViewEditParameter(CurrentFile& file, BlockParameter which, const LineInputField& field,
                           BasicEvaluator& evaluator);

}  // namespace mor
