#pragma once

#include "spectrum/formats/listing.h"

namespace mor {

// The item of the variables area at an address. `memory` starts at the address 16384.
ListingItem DecodeVariable(ByteView memory, int address, KeywordSet keywords);

}  // namespace mor
