#pragma once

#include "spectrum/formats/listing.h"

namespace mor {

// Control codes that are not obeyed are shown as characters.
struct BasicLineOptions {
  KeywordSet keywords = KeywordSet::k48;
  bool colour_codes = true;
  bool cursor_codes = true;
};

// `memory` starts at the address 16384.
ListingItem DecodeBasicLine(ByteView memory, int address, const BasicLineOptions& options);

}  // namespace mor
