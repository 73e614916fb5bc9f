#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos/bytes.h"

namespace mor {

struct Registers {
  std::uint8_t a = 0, f = 0;
  std::uint16_t bc = 0, de = 0, hl = 0;
  std::uint8_t alt_a = 0, alt_f = 0;
  std::uint16_t alt_bc = 0, alt_de = 0, alt_hl = 0;
  std::uint16_t ix = 0, iy = 0, pc = 0, sp = 0;
  std::uint8_t i = 0, r = 0;
  bool iff1 = false, iff2 = false;

  bool operator==(const Registers&) const = default;
};

// The ways in which snapshots say that an interrupt flip-flop is set.
enum class FlagTest { kNotStored, kBit0, kBit2, kByteNotZero, kWordIsOne };

struct FlagField {
  std::size_t offset = 0;
  FlagTest test = FlagTest::kNotStored;
};

// Where a snapshot format keeps each register.
struct RegisterLayout {
  std::size_t a, f, bc, de, hl;
  std::size_t alt_a, alt_f, alt_bc, alt_de, alt_hl;
  std::size_t ix, iy, pc, sp, i, r;
  FlagField iff1, iff2;
};

Registers DecodeRegisters(ByteView bytes, const RegisterLayout& layout);

}  // namespace mor
