#pragma once

#include <string>

#include "framework/zx/keywords.h"
#include "spectrum/formats/tape.h"

namespace mor {

// The line of a block in the BLOCKS window: at most 80 Spectrum characters.
std::string TapeBlockLine(const TapeBlockEntry& block, KeywordSet keywords);

}  // namespace mor
