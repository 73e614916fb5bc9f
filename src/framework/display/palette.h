#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics/graphics.h"

namespace mor {

// For each PC colour, the DAC register that shows it and what that register held.
struct SavedPalette {
  std::array<std::uint8_t, kPcColours> registers{};
  std::array<DacColour, kPcColours> colours{};
};

SavedPalette SaveVgaPalette(const Graphics& graphics);
void RestoreVgaPalette(Graphics& graphics, const SavedPalette& saved);
// Gives each PC colour the shade of the Spectrum colour that it stands for.
void SetSpectrumColours(Graphics& graphics);

}  // namespace mor
