#pragma once

#include <cstdint>
#include <optional>

#include "spectrum/formats/basic_line.h"
#include "spectrum/views/picture.h"
#include "spectrum/views/tape_block_list.h"

// What can be done with the block under the BLOCKS cursor. Nothing happens when it is of the wrong
// kind or cannot be read.

namespace mor {

// False when the block makes no screen or cannot be read; then nothing is drawn.
bool ShowCurrentBlockScreen(TapeBlockList& list, int window, PictureSize size);
bool DrawCurrentBlockThumbnail(TapeBlockList& list, Point corner);
void DumpCurrentBlock(TapeBlockList& list, int window, KeywordSet keywords);

enum class BasicPart { kProgram, kVariables };

// For the data block behind a Program header. A tape has no character set or graphics of its own,
// and is listed in the window's default colours whatever the listing colours are set to.
void ListCurrentBlockBasic(TapeBlockList& list, int window, BasicPart part,
                           const BasicLineOptions& options);

struct ParameterRange {
  int current = 0;
  int minimum = 0;
  int maximum = 0;
  bool zero_allowed = false;  // Besides the range, to switch the parameter off.
};

std::optional<ParameterRange> AdrRange(const TapeBlockList& list);
std::optional<ParameterRange> SkpRange(const TapeBlockList& list);
std::optional<ParameterRange> ExpRange(const TapeBlockList& list);

// The option set follows when the block is the selected one.
void SetBlockAdr(TapeBlockList& list, std::uint16_t value);
void SetBlockSkp(TapeBlockList& list, std::uint16_t value);
void SetBlockExp(TapeBlockList& list, std::uint16_t value);

}  // namespace mor
