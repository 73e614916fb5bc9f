#pragma once

#include <string_view>
#include <vector>

#include "framework/memory/byte_reader.h"
#include "platform/dos/bytes.h"

namespace mor {

// Each fuzzer defines these two.
std::vector<Bytes> Seeds();
void Fuzz(ByteView input);

// Ends the fuzzer with a find unless the condition holds.
void Require(bool condition, std::string_view complaint);

// A patch lets a few bytes of input change any part of a large file. It holds an offset, which
// wraps around, a length and that many bytes. With the length 0 it cuts the file off there.
Bytes Patch(std::uint32_t offset, ByteView bytes);
void ApplyPatch(ByteReader& in, Bytes& file);

}  // namespace mor
