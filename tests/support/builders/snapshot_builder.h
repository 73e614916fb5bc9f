#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/builders/machine_builder.h"

namespace mor {

struct Z80Options {
  int version = 3;
  bool compressed = true;  // Version 1 alone has the choice.
  bool is_128k = false;    // From version 2.
  std::uint8_t last_out_7ffd = 0x10;
};

Bytes Z80File(const MachineState& machine, const Z80Options& options = {});
Bytes SnaFile(const MachineState& machine);
Bytes SpFile(const MachineState& machine);
Bytes OldSpFile(const MachineState& machine);
Bytes SemFile(const MachineState& machine);
Bytes PrgFile(const MachineState& machine);

// The parts of a .Z80 file, for those who want to put them together wrongly.
Bytes Z80Header(const MachineState& machine, const Z80Options& options = {});
Bytes Z80Page(std::uint8_t page, ByteView contents);
Bytes CompressZ80(ByteView bytes);

struct NamedFile {
  std::string name;
  Bytes bytes;
};

// The machine in every layout: RAW.Z80, V1.Z80, V2.Z80, V3.Z80, 128K.Z80, GAME.SNA, GAME.SP,
// OLD.SP, GAME.SEM and GAME.PRG.
std::vector<NamedFile> EverySnapshotFile(const MachineState& machine);

}  // namespace mor
