#pragma once

#include <array>
#include <cstdint>

#include "framework/zx/spectrum_screen.h"
#include "platform/graphics/graphics.h"

namespace mor {

// Draws a screen at zoom 1 (256 x 192) or 2 (512 x 384), and the rest of the viewport in the
// border colour. FLASH is left to the caller.
void DrawSpectrumScreen(Graphics& graphics, SpectrumScreen screen, Point corner, int zoom,
                        Colour border);

// Draws a screen at half size (128 x 96), without a border.
void DrawScreenScaled(Graphics& graphics, SpectrumScreen screen, Point corner);

// The line pattern of eight pixels: the byte twice at zoom 1, each of its bits twice at zoom 2.
std::uint16_t ExpandPixelByte(std::uint8_t pixels, int zoom);

// Whether a group of 2 x 2 pixels becomes a set pixel at half size. Bits 3 to 0 of the index are
// the upper left, upper right, lower left and lower right pixel.
using ReductionPattern = std::array<std::uint8_t, 16>;

// The fuller a cell, the more a group needs, so that thin lines and thin gaps both survive.
inline constexpr std::array<ReductionPattern, 5> ReductionPatterns{{
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // Any pixel.
    {0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1},  // Two.
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1},  // Three, or two with the upper left one.
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1},  // Three.
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // All four.
}};

// Which of the ReductionPatterns suits a cell.
int PixelDensityClass(const CellBits& cell);

// The line pattern of two pixel rows at half size: the four pixels, four times over.
std::uint16_t ReducePixelRows(std::uint8_t upper, std::uint8_t lower,
                              const ReductionPattern& pattern);

}  // namespace mor
