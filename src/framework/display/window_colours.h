#pragma once

#include "framework/zx/spectrum_screen.h"
#include "platform/graphics/graphics.h"

namespace mor {

// The colours of text, in the Spectrum's terms. A paper of Colour::kNone is not painted.
struct WindowColours {
  Colour ink = Colour::kBlack;
  Colour paper = Colour::kWhite;
  bool bright = false;
  bool flash = false;
  bool inverse = false;
  bool mono = false;
};

struct InkAndPaper {
  PcColour ink;
  PcColour paper;

  bool operator==(const InkAndPaper&) const = default;
};

constexpr InkAndPaper CellColours(const WindowColours& colours) {
  const PcColour ink = colours.mono ? PcColour::kWhite : ToPcColour(colours.ink, colours.bright);
  const PcColour paper =
      colours.mono ? PcColour::kBlack : ToPcColour(colours.paper, colours.bright);
  return colours.inverse ? InkAndPaper{paper, ink} : InkAndPaper{ink, paper};
}

}  // namespace mor
