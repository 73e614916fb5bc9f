#pragma once

#include <cstdint>
#include <span>

namespace mor {

// The RAM of a 48k Spectrum: the addresses 16384 to 65535. An offset is an address less kRamStart.
inline constexpr int kRamStart = 16384;
inline constexpr int kRamSize = 49152;
using SpectrumRam = std::span<const std::uint8_t, kRamSize>;

// System variables.
inline constexpr int kCharsOffset = 7222;   // 256 less than the address of the character set.
inline constexpr int kBordcrOffset = 7240;  // The border colour times 8.
inline constexpr int kVarsOffset = 7243;    // The address of the variables.
inline constexpr int kProgOffset = 7251;    // The address of the BASIC program.
inline constexpr int kELineOffset = 7257;   // The address of the command being typed in.
inline constexpr int kUdgOffset = 7291;     // The address of the user-defined graphics.
inline constexpr int kAttrPOffset = 7309;   // The permanent colours.

}  // namespace mor
