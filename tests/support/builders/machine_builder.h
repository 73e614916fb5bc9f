#pragma once

#include <cstdint>

#include "platform/dos/bytes.h"

namespace mor {

// A 48k Spectrum at one moment. No two registers start out alike, so that a mix-up shows.
struct MachineState {
  Bytes ram = Bytes(49152);  // From the address 16384.
  std::uint16_t af = 0x1234, bc = 0x2345, de = 0x3456, hl = 0x4567;
  std::uint16_t alt_af = 0x5678, alt_bc = 0x6789, alt_de = 0x789A, alt_hl = 0x89AB;
  std::uint16_t ix = 0x9ABC, iy = 0x5C3A, pc = 0x8001, sp = 0xFF40;
  std::uint8_t i = 0x3F, r = 0xC5;
  bool iff1 = false, iff2 = true;
  std::uint8_t interrupt_mode = 1;
  std::uint8_t border = 2;
};

void Poke(MachineState& machine, int address, ByteView bytes);
void PokeWord(MachineState& machine, int address, std::uint16_t word);

// Puts a program and its variables where BASIC keeps them, and sets PROG, VARS and E LINE.
void LoadBasic(MachineState& machine, ByteView program, ByteView variables = {});

// Bytes that look random, the same for the same seed.
Bytes Noise(std::size_t size, unsigned seed = 1);

// A screen of stripes and colours without FLASH, a different one for each seed.
Bytes SampleScreen(unsigned seed = 1);

// A machine like that of a game: SampleScreen(seed), a border that BORDCR agrees with, the usual
// CHARS, UDG and ATTR P, no BASIC, and a RAM that compresses to about 40 KB. The bytes below its
// SP are those that the .SNA and .PRG formats push, so every format holds the same RAM.
MachineState SampleMachine(unsigned seed = 1);

}  // namespace mor
