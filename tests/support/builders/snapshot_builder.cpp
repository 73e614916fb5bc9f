/*
 * Writes one machine in several snapshot layouts, each as a fixed sequence of registers and RAM.
 * Formats without a field for PC get it on the stack of a copy, made by Pushed, so the caller's
 * machine never changes. The later .Z80 versions are put together from a header and separately
 * compressed pages, while the other layouts hold the RAM in one piece.
 */
#include "support/builders/snapshot_builder.h"

#include <initializer_list>

#include "framework/memory/byte_writer.h"

namespace mor {
namespace {

constexpr std::size_t kPageSize = 16384;

// Widens its arguments to 16 bits, which SemFile uses for its one-byte registers and flags.
void Words(ByteWriter& out, std::initializer_list<std::uint16_t> words) {
  for (const std::uint16_t word : words) out.Word(word);
}

// Works on its own copy. The bytes go upwards from the lowered SP, so the first of them is on top
// of the stack.
MachineState Pushed(MachineState machine, ByteView bytes) {
  machine.sp -= bytes.size();
  Poke(machine, machine.sp, bytes);
  return machine;
}

// What a machine has in one of its pages; empty for those that the 48K do not show.
ByteView PageContents(const MachineState& machine, const Z80Options& options, int page) {
  const auto quarter = [&](int n) {
    return ByteView(machine.ram).subspan(n * kPageSize, kPageSize);
  };
  if (page == 8) return quarter(0);
  if (page == (options.is_128k ? 5 : 4)) return quarter(1);
  // In 128K mode the low three bits of the port value choose the bank at the top of memory, and
  // page numbers are bank numbers plus 3. The default 0x10 chooses bank 0, which is page 3.
  if (page == (options.is_128k ? (options.last_out_7ffd & 7) + 3 : 5)) return quarter(2);
  return {};
}

}  // namespace

// A coded run is ED ED, count, value. As that takes four bytes, only five or more equal bytes are
// worth it, but two EDs must be coded or they would read as a mark. Five zeros become ED ED 05 00
// and four stay as they are. The count is one byte, so 300 equal bytes are split into 255 and 45.
Bytes CompressZ80(ByteView bytes) {
  constexpr std::uint8_t kMark = 0xED;
  ByteWriter out;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t value = bytes[i];
    std::size_t run = 1;
    while (run < 255 && i + run < bytes.size() && bytes[i + run] == value) ++run;

    if (run >= 5 || (value == kMark && run >= 2)) {
      out.Byte(kMark).Byte(kMark).Byte(run).Byte(value);
      i += run;
    } else {
      // A lone ED takes the next byte with it uncoded: ED and six zeros become ED 00 ED ED 05 00.
      out.Byte(bytes[i++]);
      // A run must not start right behind a single mark.
      if (value == kMark && i < bytes.size()) out.Byte(bytes[i++]);
    }
  }
  return out.Finish();
}

Bytes Z80Header(const MachineState& m, const Z80Options& options) {
  const bool first_version = options.version == 1;
  ByteWriter out;
  out.Byte(m.af >> 8).Byte(m.af & 0xFF);
  // A zero in the place of PC tells a reader that a longer header with the real PC follows.
  out.Word(m.bc).Word(m.hl).Word(first_version ? m.pc : 0).Word(m.sp).Byte(m.i).Byte(m.r & 0x7F);
  // Bit 0 is the top bit of R, bits 1 to 3 are the border, and bit 5 marks compressed RAM in
  // version 1. With R = 0xC5 and border 2, R is stored as 0x45 and this byte is 0x25 when
  // compressed.
  out.Byte(m.r >> 7 | m.border << 1 | (first_version && options.compressed) << 5);
  Words(out, {m.de, m.alt_bc, m.alt_de, m.alt_hl});
  out.Byte(m.alt_af >> 8).Byte(m.alt_af & 0xFF);
  out.Word(m.iy).Word(m.ix).Byte(m.iff1).Byte(m.iff2).Byte(m.interrupt_mode);
  if (first_version) return out.Finish();

  // Counts the bytes after the length word itself, so the whole header is 30 + 2 + 23 = 55 bytes
  // in version 2 and 86 in version 3.
  const int length = options.version == 2 ? 23 : 54;
  out.Word(length).Word(m.pc);
  if (options.is_128k) {
    out.Byte(options.version == 2 ? 3 : 4).Byte(options.last_out_7ffd);
  } else {
    out.Zeros(2);
  }
  // PC and the two bytes after it are already part of the length.
  return out.Zeros(length - 4).Finish();
}

// The stored size leaves out the three bytes in front of the contents.
Bytes Z80Page(std::uint8_t page, ByteView contents) {
  const Bytes stored = CompressZ80(contents);
  return ByteWriter().Word(stored.size()).Byte(page).Append(stored).Finish();
}

Bytes Z80File(const MachineState& machine, const Z80Options& options) {
  ByteWriter out;
  out.Append(Z80Header(machine, options));
  if (options.version == 1) {
    if (!options.compressed) return out.Append(machine.ram).Finish();
    // Version 1 has no size for its RAM, so an end marker closes it.
    return out.Append(CompressZ80(machine.ram)).Append(Bytes{0x00, 0xED, 0xED, 0x00}).Finish();
  }

  for (int page = 3; page <= 10; ++page) {
    const ByteView contents = PageContents(machine, options, page);
    if (!contents.empty()) {
      out.Append(Z80Page(page, contents));
    } else if (options.is_128k) {
      // Pages that the machine does not show are filled with their own number, so that a mix-up of
      // pages can be seen.
      out.Append(Z80Page(page, Bytes(kPageSize, page)));
    }
  }
  return out.Finish();
}

// PC is stored only on the stack, so the SP in the file is two lower than the machine's.
Bytes SnaFile(const MachineState& machine) {
  const MachineState m = Pushed(machine, ByteWriter().Word(machine.pc).Finish());
  ByteWriter out;
  out.Byte(m.i);
  Words(out, {m.alt_hl, m.alt_de, m.alt_bc, m.alt_af, m.hl, m.de, m.bc, m.iy, m.ix});
  out.Byte(m.iff1 | m.iff2 << 2).Byte(m.r).Word(m.af).Word(m.sp);
  return out.Byte(m.interrupt_mode).Byte(m.border).Append(m.ram).Finish();
}

Bytes OldSpFile(const MachineState& m) {
  ByteWriter out;
  Words(out, {m.bc, m.de, m.hl, m.af, m.ix, m.iy, m.alt_bc, m.alt_de, m.alt_hl, m.alt_af});
  out.Byte(m.r).Byte(m.i).Word(m.sp).Word(m.pc).Zeros(2).Byte(m.border).Zeros(1);
  // The flags word has IFF1 in bit 0, interrupt mode 2 in bit 1 and IFF2 in bit 2; modes 0 and 1
  // look the same.
  return out.Word(m.iff1 | (m.interrupt_mode == 2) << 1 | m.iff2 << 2).Append(m.ram).Finish();
}

Bytes SpFile(const MachineState& machine) {
  return ByteWriter().Text("SP").Word(49152).Word(16384).Append(OldSpFile(machine)).Finish();
}

Bytes SemFile(const MachineState& m) {
  ByteWriter out;
  out.PrefixedText("SPEC1", 5).Append(m.ram);
  Words(out, {m.af, m.bc, m.de, m.hl, m.alt_af, m.alt_bc, m.alt_de, m.alt_hl});
  Words(out, {m.pc, m.sp, m.ix, m.iy, m.i, m.r, m.iff1, m.iff2, m.interrupt_mode});
  return out.Finish();
}

// R, AF and PC have no field in the 256-byte header and are found only on the stack, so the stored
// SP is six lower.
Bytes PrgFile(const MachineState& machine) {
  const MachineState m = Pushed(
      machine, ByteWriter().Byte(0).Byte(machine.r).Word(machine.af).Word(machine.pc).Finish());
  ByteWriter out;
  out.Zeros(220);
  Words(out, {m.iy, m.ix, m.alt_de, m.alt_bc, m.alt_hl, m.alt_af, m.de, m.bc, m.hl});
  return out.Byte(m.iff2).Byte(m.i).Word(m.sp).Zeros(14).Append(m.ram).Finish();
}

// The files agree on the RAM only if the bytes below SP are already those that SnaFile and PrgFile
// push, as SampleMachine sees to.
std::vector<NamedFile> EverySnapshotFile(const MachineState& machine) {
  return {
      {"RAW.Z80", Z80File(machine, {.version = 1, .compressed = false})},
      {"V1.Z80", Z80File(machine, {.version = 1})},
      {"V2.Z80", Z80File(machine, {.version = 2})},
      {"V3.Z80", Z80File(machine)},
      {"128K.Z80", Z80File(machine, {.is_128k = true})},
      {"GAME.SNA", SnaFile(machine)},
      {"GAME.SP", SpFile(machine)},
      {"OLD.SP", OldSpFile(machine)},
      {"GAME.SEM", SemFile(machine)},
      {"GAME.PRG", PrgFile(machine)},
  };
}

}  // namespace mor
