#pragma once

#include <cstdint>

#include "framework/desk/desk.h"
#include "framework/zx/keywords.h"
#include "platform/dos/bytes.h"

namespace mor {

// Shows bytes eight to a line, numbered from `start_address`. Unless they all fit into the window,
// it takes the keys until Esc or Enter.
void MemoryDump(Desk& desk, int window, ByteView bytes, KeywordSet keywords,
                std::uint16_t start_address);

}  // namespace mor
