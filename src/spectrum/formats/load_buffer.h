#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "spectrum/formats/z80_header.h"

namespace mor {

// The longest snapshot, a .PRG file, and the six bytes that its reader pops from the stack.
inline constexpr std::size_t kFileAreaSize = 49408 + 6;

// Holds the one file that is open. A program takes it once and lends it to all who read files.
struct LoadBuffer {
  std::array<std::uint8_t, kFileAreaSize> file_area{};
  Z80HeaderRecord z80_header;  // Of the last .Z80 file read.
};

}  // namespace mor
