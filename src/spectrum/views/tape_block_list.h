#pragma once

#include <string>

#include "framework/desk/desk.h"
#include "framework/desk/list_cursor.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"
#include "spectrum/formats/tape.h"

namespace mor {

// The blocks of the open tape image, and the BLOCKS window that lists them.
struct TapeBlockList {
  const Dos& dos;
  Desk& desk;
  LoadBuffer& load_buffer;
  OptionSet& option_set;
  int window;
  bool visible;
  KeywordSet keyword_set;  // For the names in the headers.
  std::string file_name;

  TapeBlocks blocks;
  ListCursor cursor;
  int start_column = 1;
  bool redraw_pending = true;
};

// Reads the blocks of the list's file, and tells the option set what its first header is.
void OpenTapeBlockList(TapeBlockList& list, TapeLayout layout);

inline int TapeBlockCount(const TapeBlockList& list) { return std::ssize(list.blocks); }
inline int TapeCurrentBlock(const TapeBlockList& list) { return list.cursor.current; }
// Null when the tape has no block n.
const TapeBlockEntry* TapeBlockAt(const TapeBlockList& list, int n);
BlockParameters GetBlockParameters(const TapeBlockList& list, int n);
void SetBlockParameters(TapeBlockList& list, int n, BlockParameters parameters);

// Draws the list only if a redraw is pending.
void DrawTapeBlockList(TapeBlockList& list);
void RedrawTapeBlockList(TapeBlockList& list);
// A second call removes the bar.
void DrawTapeBlockCursor(const TapeBlockList& list);

void TapeBlockMove(TapeBlockList& list, ScrollCommand command);
void TapeBlockGoto(TapeBlockList& list, int n);

}  // namespace mor
