#pragma once

#include <array>

#include "platform/graphics/graphics.h"

namespace mor {

using Font = std::array<CellBits, 256>;

// Code page 437 from 32 on. Below it are small numbers and the key caps of the key-help line.
extern const Font CodePageFont;

// 0-31 show their own code, 32-127 are the Spectrum's characters, 128-143 its block graphics and
// 144-164 the underlined letters A-U that stand for user-defined graphics. The rest is blank.
extern const Font SpectrumFont;

}  // namespace mor
