/*
 * Replaces the sixteen screen colours with the Spectrum's and can put the old ones back. A colour
 * leads to a palette register, whose value picks the DAC register that holds the shade. Only DAC
 * registers are written, so the palette must be saved before SetSpectrumColours changes them.
 */
#include "framework/display/palette.h"

#include "framework/zx/spectrum_screen.h"

namespace mor {
namespace {

constexpr int kSpectrumColours = 8;

// Black to white, then the same with BRIGHT.
// clang-format off
constexpr std::array<DacColour, kPcColours> SpectrumDacTable{{
    {0, 0, 0}, {0, 0, 40}, {55, 0, 0}, {57, 0, 45}, {0, 53, 0}, {0, 53, 53}, {52, 52, 0}, {50, 50, 50},
    {0, 0, 0}, {0, 0, 43}, {60, 0, 0}, {63, 0, 55}, {0, 60, 0}, {0, 63, 63}, {63, 63, 0}, {63, 63, 63},
}};
// clang-format on

}  // namespace

SavedPalette SaveVgaPalette(const Graphics& graphics) {
  SavedPalette saved;
  for (int colour = 0; colour < kPcColours; ++colour) {
    saved.registers[colour] = graphics.PaletteRegister(static_cast<PcColour>(colour));
    saved.colours[colour] = graphics.DacRegister(saved.registers[colour]);
  }
  return saved;
}

void RestoreVgaPalette(Graphics& graphics, const SavedPalette& saved) {
  for (int colour = 0; colour < kPcColours; ++colour) {
    // Uses the saved register numbers, not the current ones, so each shade returns to where it was
    // read.
    graphics.SetDacRegister(saved.registers[colour], saved.colours[colour]);
  }
}

void SetSpectrumColours(Graphics& graphics) {
  for (int shade = 0; shade < kPcColours; ++shade) {
    const bool bright = shade >= kSpectrumColours;
    // Shade 10 is colour 2 with BRIGHT, and gets the table's {60, 0, 0}.
    const PcColour colour = ToPcColour(static_cast<Colour>(shade % kSpectrumColours), bright);
    graphics.SetDacRegister(graphics.PaletteRegister(colour), SpectrumDacTable[shade]);
  }
}

}  // namespace mor
