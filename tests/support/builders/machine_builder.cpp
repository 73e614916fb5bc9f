/*
 * Builds the memory of a 48K Spectrum for tests, with contents that depend only on the arguments.
 * Everything is written through Poke, which takes Spectrum addresses, or straight into the RAM by
 * an offset from its start. SampleMachine lays its parts down in an order that matters, as the
 * later ones overwrite bytes of the noise.
 */
#include "support/builders/machine_builder.h"

#include <algorithm>
#include <random>

#include "framework/memory/byte_writer.h"
#include "framework/zx/spectrum_ram.h"
#include "framework/zx/spectrum_screen.h"

namespace mor {

void Poke(MachineState& machine, int address, ByteView bytes) {
  for (const std::uint8_t byte : bytes) machine.ram.at(address++ - kRamStart) = byte;
}

void PokeWord(MachineState& machine, int address, std::uint16_t word) {
  Poke(machine, address, ByteWriter().Word(word).Finish());
}

// The end mark belongs to the area, so E LINE points right behind it. A program of 20 bytes
// without variables gives VARS = 23775 and E LINE = 23776.
void LoadBasic(MachineState& machine, ByteView program, ByteView variables) {
  constexpr int kProg = 23755;
  constexpr std::uint8_t kEndOfVariables = 0x80;
  const Bytes area = ByteWriter().Append(program).Append(variables).Byte(kEndOfVariables).Finish();
  Poke(machine, kProg, area);
  PokeWord(machine, kRamStart + kProgOffset, kProg);
  PokeWord(machine, kRamStart + kVarsOffset, kProg + program.size());
  PokeWord(machine, kRamStart + kELineOffset, kProg + area.size());
}

// Takes the low byte of each number straight from the generator, whose sequence the C++ standard
// fixes; a distribution could differ between libraries.
Bytes Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
  return bytes;
}

Bytes SampleScreen(unsigned seed) {
  Bytes screen = Noise(kScreenSize, seed);
  for (int i = 0; i < kBitmapSize; ++i) {
    // The left 24 columns get stripes and the right 8 stay blank. Only the low byte of the shifted
    // pattern is kept: a shift of 0 gives 0xF0, of 4 gives 0x0F. Seeds that are 8 apart share
    // their stripes and differ in the colours.
    screen[i] = i % 32 < 24 ? 0xF0F0 >> (i / 256 + seed) % 8 : 0;
  }
  // The top bit of an attribute is FLASH.
  for (int i = kBitmapSize; i < kScreenSize; ++i) screen[i] &= 0x7F;
  return screen;
}

MachineState SampleMachine(unsigned seed) {
  constexpr int kCodeStart = 24576;
  MachineState machine;
  Poke(machine, kRamStart, SampleScreen(seed));

  Bytes code = Noise(kRamStart + kRamSize - kCodeStart, seed);
  // Sixteen zeros in every 128 bytes give a compressor runs to find.
  for (std::size_t gap = 0; gap < code.size(); gap += 128) std::fill_n(&code[gap], 16, 0);
  Poke(machine, kCodeStart, code);

  PokeWord(machine, kRamStart + kCharsOffset, 15360);
  PokeWord(machine, kRamStart + kUdgOffset, 65368);
  machine.ram[kBordcrOffset] = machine.border << 3;
  machine.ram[kAttrPOffset] = kBlackOnWhite;
  // Must come after the noise, which covers this part of the stack too. PrgFile pushes the same
  // six bytes, and SnaFile the last two of them.
  Poke(machine, machine.sp - 6,
       ByteWriter().Byte(0).Byte(machine.r).Word(machine.af).Word(machine.pc).Finish());
  return machine;
}

}  // namespace mor
