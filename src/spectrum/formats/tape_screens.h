#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/zx/spectrum_ram.h"
#include "spectrum/formats/tape.h"

namespace mor {

inline bool IsLoadable(const TapeBlockEntry& block) { return block.ok && !block.special; }
inline bool IsDataBlock(const TapeBlockEntry& block) {
  return IsLoadable(block) && block.flag != 0;
}

bool IsScreenSized(std::uint16_t length, BlockParameters parameters);
bool MakesScreen(const TapeBlockEntry& block);

enum class SearchStart { kAtBlock, kAfterBlock };

// The number of the next block that makes a screen, going once round the tape. A `start` that is
// no block searches from the first.
std::optional<int> FindScreenBlock(const TapeBlocks& blocks, int start, SearchStart from);

// Cuts the data of each Bytes header that covers the screen down to the screen.
void AutoExpandScreens(TapeBlocks& blocks);

// The RAM of a cleared Spectrum that has loaded the block with these parameters; it lies in the
// buffer. Nothing when the block cannot be read or its address is in the ROM.
std::optional<SpectrumRam> LoadBlockScreen(const Dos& dos, std::string_view name,
                                           const TapeBlockEntry& block, BlockParameters parameters,
                                           LoadBuffer& buffer);

}  // namespace mor
