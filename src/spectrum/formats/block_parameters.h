#pragma once

#include <cstdint>

namespace mor {

// How the data of a tape block is placed in the Spectrum's memory.
struct BlockParameters {
  std::uint16_t adr = 0;  // The address of the first byte loaded; 0 stands for 16384.
  std::uint16_t skp = 0;  // The bytes skipped at the start of the data.
  std::uint16_t exp = 0;  // The bytes taken after the skip; 0 stands for all.

  bool operator==(const BlockParameters&) const = default;
};

}  // namespace mor
