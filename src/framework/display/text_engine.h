#pragma once

#include <optional>

#include "framework/display/cells.h"
#include "framework/display/flash_map.h"
#include "framework/display/window_colours.h"
#include "framework/zx/spectrum_ram.h"
#include "platform/graphics/graphics.h"

namespace mor {

enum class FontSet { kCodePage, kSpectrum };

// Where glyphs come from. With a snapshot they are the ones that its Spectrum would show.
struct Lettering {
  FontSet font = FontSet::kCodePage;
  std::optional<SpectrumRam> snapshot;
};

enum class CursorShape { kOutline, kFilled };

// Paints character cells on the graphics screen. Cells are screen cells, whatever the viewport.
class TextEngine {
 public:
  TextEngine(Graphics& graphics, FlashMap& flash_map)
      : graphics_(graphics), flash_map_(flash_map) {}

  // Paints a cell and notes whether it flashes.
  void DrawGlyph(Cell cell, char character, const WindowColours& colours,
                 const Lettering& lettering);
  // Moves a rectangle up by one row and clears its bottom row.
  void ScrollCellRect(const CellRect& area, const WindowColours& colours);
  void XorCellRect(const CellRect& area, PcColour colour, CursorShape shape);

  // Codes 144 to 164 written with a snapshot show its graphics instead of the letters A to U.
  bool UseSnapshotUdgs = false;

 private:
  Graphics& graphics_;
  FlashMap& flash_map_;
};

// Sets UseSnapshotUdgs for its own lifetime.
class SnapshotUdgsScope {
 public:
  SnapshotUdgsScope(TextEngine& engine, bool use)
      : engine_(engine), previous_(engine.UseSnapshotUdgs) {
    engine.UseSnapshotUdgs = use;
  }
  SnapshotUdgsScope(const SnapshotUdgsScope&) = delete;
  SnapshotUdgsScope& operator=(const SnapshotUdgsScope&) = delete;
  ~SnapshotUdgsScope() { engine_.UseSnapshotUdgs = previous_; }

 private:
  TextEngine& engine_;
  bool previous_;
};

}  // namespace mor
