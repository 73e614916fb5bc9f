#pragma once

#include <string>

#include "spectrum/formats/listing.h"

namespace mor {

// An item as plain text, with "{code value}" for a colour code and "{<}" for the cursor code. A
// malformed one ends in "{bad}".
inline std::string TextOf(const ListingItem& item) {
  struct Spelling {
    std::string operator()(const LineNumber& line) { return std::to_string(line.number); }
    std::string operator()(const FixedText& fixed) { return fixed.text; }
    std::string operator()(const SpectrumText& spelled) { return spelled.text; }
    std::string operator()(CursorBack /*code*/) { return "{<}"; }
    std::string operator()(const ColourCode& colour) {
      return "{" + std::to_string(colour.code) + " " + std::to_string(colour.value) + "}";
    }
  };
  std::string text;
  for (const ListingPiece& piece : item.pieces) text += std::visit(Spelling{}, piece);
  return item.next ? text : text + "{bad}";
}

}  // namespace mor
