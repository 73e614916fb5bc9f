#pragma once

#include <optional>

#include "framework/display/cells.h"
#include "platform/graphics/graphics.h"

namespace mor {

// The light falls from the top right.
struct BevelColours {
  PcColour shaded_face = PcColour::kBlack;
  PcColour lit_edge = PcColour::kDarkGrey;
  PcColour inside = PcColour::kLightGrey;  // And the edges of the shaded face.
  PcColour lit_face = PcColour::kWhite;
};

struct BevelOptions {
  bool skip_bevel = false;
  std::optional<PcColour> fill;  // In place of the inside colour.
};

// Fills the cells and surrounds them with a bevel one cell wide.
void DrawBevelBox(Graphics& graphics, const CellRect& cells, const BevelColours& colours,
                  const BevelOptions& options = {});

}  // namespace mor
