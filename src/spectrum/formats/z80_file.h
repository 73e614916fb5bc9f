#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/dos/dos.h"
#include "spectrum/formats/load_buffer.h"

namespace mor {

enum class Z80Result {
  kRead = 0,
  kUnreadable = 1,  // Or shorter than it says.
  kNoMemory = 2,
  kUnknownHeader = 3,
  kBadCompression = 4,  // Version 1.
  kWrongSize = 5,       // Version 1, not compressed.
  kBadPage = 6,
};

// Expands the RAM to the start of the file area and fills the header record. Even after kRead a
// part of the RAM may be missing; the record's page_present says which.
Z80Result ReadZ80File(const Dos& dos, std::string_view name, LoadBuffer& buffer);

// Fills `output` exactly and gives the number of input bytes that this took; nothing when the
// input ends first or its last run is too long.
std::optional<std::size_t> DecompressZ80Block(ByteView input, MutableBytes output);

bool AllNonZero(ByteView bytes);

}  // namespace mor
