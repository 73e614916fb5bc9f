/*
 * Builds snapshot files from a sample machine, writes them to a test disk and reads them back.
 * Intact files of each layout must give the same machine; files that are cut, lengthened or
 * patched show what is refused, and for .Z80 files with which result. Most tests go through
 * ReadSnapshot, which only yields a snapshot or nothing, while ReadZ80File gives the reason and
 * leaves its header in the shared buffer. The decompressor is also tested alone, on blocks of a
 * few bytes.
 */
#include "spectrum/formats/snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "spectrum/disk_fixture.h"
#include "spectrum/formats/z80_file.h"
#include "support/builders/basic_builder.h"
#include "support/builders/snapshot_builder.h"
#include "support/failing_allocations.h"

namespace mor {
namespace {

using testing::ElementsAre;

class Snapshots : public testing::Test, protected SpectrumDisk {
 protected:
  // The type comes from the extension and, for .SP, from the size as well, so a resized .SP file
  // may be read as the other kind.
  std::optional<Snapshot> Read(const std::string& name, const Bytes& bytes) {
    disk.WriteFile(name, bytes);
    return ReadSnapshot(dos, TypeOfFile(name, bytes.size()), name, *buffer);
  }
  Z80Result ReadZ80(const Bytes& bytes) {
    disk.WriteFile("GAME.Z80", bytes);
    // The name goes in without its extension, which the reader has to supply.
    return ReadZ80File(dos, "GAME", *buffer);
  }

  // Each test has its own copy and may change it before it builds a file.
  MachineState machine = SampleMachine();
  // Refers into the buffer, so it shows what the latest read left there; a test has to look before
  // it reads again.
  const Z80HeaderRecord& header = buffer->z80_header;
};

TEST_F(Snapshots, EveryLayoutGivesTheSameMachine) {
  const Registers expected{.a = 0x12,
                           .f = 0x34,
                           .bc = 0x2345,
                           .de = 0x3456,
                           .hl = 0x4567,
                           .alt_a = 0x56,
                           .alt_f = 0x78,
                           .alt_bc = 0x6789,
                           .alt_de = 0x789A,
                           .alt_hl = 0x89AB,
                           .ix = 0x9ABC,
                           .iy = 0x5C3A,
                           .pc = 0x8001,
                           .sp = 0xFF40,
                           .i = 0x3F,
                           .r = 0xC5,
                           .iff1 = false,
                           .iff2 = true};
  for (const NamedFile& file : EverySnapshotFile(machine)) {
    SCOPED_TRACE(file.name);
    // Fills the area with a byte pattern, so that data left by the file before cannot pass for
    // data read from this one.
    buffer->file_area.fill(0xAA);
    const std::optional<Snapshot> snapshot = Read(file.name, file.bytes);
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(std::ranges::equal(snapshot->ram, machine.ram));
    EXPECT_EQ(snapshot->registers, expected);
    EXPECT_EQ(snapshot->border, Colour::kRed);
  }
}

TEST_F(Snapshots, InterruptStateComesFromEveryLayoutThatHasIt) {
  // The reverse of what the test above expects of the sample, so that a reader that mixes up the
  // two flip-flops is caught.
  machine.iff1 = true;
  machine.iff2 = false;
  machine.interrupt_mode = 2;
  for (const NamedFile& file : EverySnapshotFile(machine)) {
    SCOPED_TRACE(file.name);
    const bool stored = file.name != "GAME.PRG";
    const Snapshot snapshot = Read(file.name, file.bytes).value();
    // A .PRG file gives IFF2 but not IFF1, which then reads as false, nor an interrupt mode, which
    // stays empty.
    EXPECT_EQ(snapshot.registers.iff1, stored);
    EXPECT_FALSE(snapshot.registers.iff2);
    EXPECT_EQ(snapshot.interrupt_mode, stored ? std::optional(2) : std::nullopt);
  }
}

TEST_F(Snapshots, OnlyTheLaterZ80VersionsTakeTheBorderFromTheHeader) {
  // Only the border byte changes. Version 1 and .SNA files still give red, so their border does
  // not come from that byte.
  machine.border = 5;
  EXPECT_EQ(Read("A.Z80", Z80File(machine, {.version = 1}))->border, Colour::kRed);
  EXPECT_EQ(Read("A.SNA", SnaFile(machine))->border, Colour::kRed);
  EXPECT_EQ(Read("A.Z80", Z80File(machine, {.version = 2}))->border, Colour::kCyan);
}

// Addresses are stored low byte first, so FC FF at offset 23 is a stack at 65532. The highest
// stack accepted is 65532 in a .SNA file and 65528 in a .PRG file; the lowest tried with success
// is 16384, where the RAM begins. Longer .SNA, .SP and .SEM files pass, shorter ones do not.
TEST_F(Snapshots, SizeSignatureAndStackDecideWhatIsAccepted) {
  const Bytes sna = SnaFile(machine);
  const Bytes sp = SpFile(machine);
  const Bytes old_sp = OldSpFile(machine);
  const Bytes sem = SemFile(machine);
  const Bytes prg = PrgFile(machine);
  // Offset 34 is the hardware byte. ReadSnapshot refuses 3 here, although ReadZ80File reads such a
  // file and reports k48Mgt, as a later test shows. On a 128K machine banks 5 and 2 already have
  // fixed places below the top one, and a snapshot with either of them on top as well is refused.
  const Bytes z80 = Z80File(machine);
  const struct {
    const char* what;
    const char* name;
    Bytes bytes;
    bool accepted;
  } cases[] = {
      {"short", "A.SNA", Resized(sna, 49178), false},
      {"long", "A.SNA", Resized(sna, 131103), true},
      {"stack in the ROM", "A.SNA", Patched(sna, 23, {0xFF, 0x3F}), false},
      {"stack at 16384", "A.SNA", Patched(sna, 23, {0x00, 0x40}), true},
      {"stack at 65532", "A.SNA", Patched(sna, 23, {0xFC, 0xFF}), true},
      {"stack at 65533", "A.SNA", Patched(sna, 23, {0xFD, 0xFF}), false},
      {"signature", "A.SP", Patched(sp, 1, {'p'}), false},
      {"RAM length", "A.SP", Patched(sp, 3, {0x40}), false},
      {"RAM start", "A.SP", Patched(sp, 5, {0x00}), false},
      {"short", "A.SP", Resized(old_sp, 49183), false},
      {"long", "A.SP", Resized(old_sp, 60000), true},
      {"signature", "A.SEM", Patched(sem, 5, {'2'}), false},
      {"49194 bytes", "A.SEM", Resized(sem, 49194), false},
      {"49196 bytes", "A.SEM", Resized(sem, 49196), true},
      {"49198 bytes", "A.SEM", Resized(sem, 49198), true},
      {"short", "A.PRG", Resized(prg, 49407), false},
      {"stack in the ROM", "A.PRG", Patched(prg, 240, {0xFF, 0x3F}), false},
      {"stack at 65528", "A.PRG", Patched(prg, 240, {0xF8, 0xFF}), true},
      {"stack at 65529", "A.PRG", Patched(prg, 240, {0xF9, 0xFF}), false},
      {"no pages", "A.Z80", Z80Header(machine), false},
      {"SamRam", "A.Z80", Patched(z80, 34, {2}), false},
      {"M.G.T.", "A.Z80", Patched(z80, 34, {3}), false},
      {"unknown hardware", "A.Z80", Patched(z80, 34, {7}), false},
      {"bank 7 on top", "A.Z80", Z80File(machine, {.is_128k = true, .last_out_7ffd = 7}), true},
      {"bank 2 on top", "A.Z80", Z80File(machine, {.is_128k = true, .last_out_7ffd = 2}), false},
      {"bank 5 on top", "A.Z80", Z80File(machine, {.is_128k = true, .last_out_7ffd = 5}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.name, c.bytes).has_value(), c.accepted) << c.name << ": " << c.what;
  }
}

TEST_F(Snapshots, TheZ80ReaderSaysWhatIsWrong) {
  using enum Z80Result;
  // Version 1 has a header of 30 bytes with one block of RAM behind it. Uncompressed, the block
  // must have exactly the size of the RAM; a byte more or less gives kWrongSize.
  const Bytes raw = Z80File(machine, {.version = 1, .compressed = false});
  // Compressed data ends in a marker of four bytes. Their values are not examined, since 1, 2, 3,
  // 4 pass too, but exactly four have to remain when the RAM is full.
  const Bytes v1 = Z80File(machine, {.version = 1});
  // The pages begin at 30 + 2 + 54 = 86, so a file of 85 bytes is cut in the header, and a patch
  // at 86 changes the length of the first page. A page has three bytes in front of its data; two
  // spare bytes at the end are too few to start one and are ignored.
  const Bytes v3 = Z80File(machine);
  // Single pages are put behind this header. Each must expand to exactly 16384 bytes and use up
  // its input: zeros test this with runs, noise with bytes that hardly compress. Even a page that
  // has no place in this machine has to be sound.
  const Bytes head = Z80Header(machine);
  const Bytes v1_head = Z80Header(machine, {.version = 1});
  const struct {
    const char* what;
    Bytes bytes;
    Z80Result result;
  } cases[] = {
      {"empty", {}, kUnreadable},
      {"cut in the header", Resized(v1, 29), kUnreadable},
      {"cut in the length", Resized(v3, 31), kUnreadable},
      {"cut in the additional header", Resized(v3, 85), kUnreadable},
      {"cut in a page", Resized(v3, v3.size() - 1), kUnreadable},
      {"two bytes behind the pages", Resized(v3, v3.size() + 2), kRead},
      {"additional header of 55", Patched(v3, 30, {55}), kUnknownHeader},
      {"any end marker", Patched(v1, v1.size() - 4, {1, 2, 3, 4}), kRead},
      {"a byte behind the marker", Resized(v1, v1.size() + 1), kBadCompression},
      {"cut in the marker", Resized(v1, v1.size() - 1), kBadCompression},
      {"only a marker", Joined({v1_head, {0, 0xED, 0xED, 0}}), kBadCompression},
      {"no data", v1_head, kBadCompression},
      {"flags 255 mean not compressed", Patched(raw, 12, {255}), kRead},
      {"a byte more", Resized(raw, raw.size() + 1), kWrongSize},
      {"a byte less", Resized(raw, raw.size() - 1), kWrongSize},
      {"uncompressed page", Patched(v3, 86, {0xFF, 0xFF}), kBadPage},
      {"empty page", Joined({head, {0, 0, 8}}), kBadPage},
      {"short page", Joined({head, Z80Page(8, Bytes(16383))}), kBadPage},
      {"long last run", Joined({head, Z80Page(5, Bytes(16385))}), kBadPage},
      {"spare input", Joined({head, Z80Page(8, Noise(16385))}), kBadPage},
      {"bad page that is not placed", Joined({v3, Z80Page(11, Bytes(5))}), kBadPage},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadZ80(c.bytes), c.result) << c.what;
}

TEST_F(Snapshots, DiskAndMemoryFailuresAreRefusals) {
  for (const NamedFile& file : EverySnapshotFile(machine)) {
    for (const auto operation :
         {FileOperation::kOpen, FileOperation::kRead, FileOperation::kClose}) {
      // A failure to close counts as well, even though the data has been read by then.
      dos.SetFaultHook(FailEvery(operation));
      EXPECT_FALSE(Read(file.name, file.bytes)) << file.name;
    }
  }
  // The disk has to work again, or its failure would hide the shortage of memory. The files read
  // below were written by the loop above.
  dos.SetFaultHook({});
  // Requests for 33000 bytes or more fail as long as this object lives, so it needs a name.
  const auto shortage = FailingAllocations::OfAtLeast(33000);
  EXPECT_EQ(ReadZ80File(dos, "V1.Z80", *buffer), Z80Result::kNoMemory);
  EXPECT_EQ(ReadZ80File(dos, "V3.Z80", *buffer), Z80Result::kNoMemory);
}

TEST_F(Snapshots, AScreenHasExactlyItsSize) {
  // Nothing has been written yet, so the file is missing. An empty file, the first in the loop, is
  // readable but has the wrong size.
  EXPECT_EQ(ReadScrFile(dos, "TITLE", *buffer), ScrResult::kUnreadable);
  for (const int size : {0, 6911, 6912, 6913}) {
    disk.WriteFile("TITLE.SCR", Noise(size));
    EXPECT_EQ(ReadScrFile(dos, "TITLE", *buffer),
              size == 6912 ? ScrResult::kRead : ScrResult::kWrongSize);
  }
}

TEST_F(Snapshots, TheSameZ80HeaderByteMeansOtherThingsInVersions2And3) {
  const auto with_settings = [&](int version) {
    // The byte at 29 packs several settings. Its top two bits are 2, which is the left Sinclair
    // joystick in version 2 and user-defined keys in version 3.
    const Bytes file = Patched(Z80File(machine, {.version = version}), 29, {0b10'01'1'1'10});
    // From offset 34 on: the hardware, the last outputs and the emulation flags. Hardware 3 is a
    // 128K machine in version 2, but a 48K one with M.G.T. in version 3.
    return Patched(file, 34, {3, 0x13, 0xFF, 0b01, 0x0E, 0x77});
  };

  ASSERT_EQ(ReadZ80(with_settings(2)), Z80Result::kRead);
  EXPECT_EQ(header.hardware, Z80HardwareKind::k128);
  EXPECT_EQ(header.joystick, Joystick::kSinclairLeft);
  EXPECT_EQ(header.video_sync, VideoSync::kHigh);
  EXPECT_TRUE(header.issue2_emulation && header.double_interrupt_frequency && header.r_emulation);
  EXPECT_FALSE(header.ldir_emulation || header.if1_rom_paged || header.multiface_rom_paged);
  EXPECT_EQ(header.last_out_7ffd, 0x13);
  EXPECT_EQ(header.last_out_fffd, 0x0E);
  EXPECT_EQ(header.sound_registers[0], 0x77);
  EXPECT_THAT(header.PageList, ElementsAre(4, 5, 8));

  // Offsets 81 to 85 end the longer header of version 3: the last joystick key, low byte first,
  // then the M.G.T. type, where 16 is reported as 3, the inhibit button and the inhibit flag.
  ASSERT_EQ(ReadZ80(Patched(with_settings(3), 81, {0x34, 0x12, 16, 0, 1})), Z80Result::kRead);
  EXPECT_EQ(header.hardware, Z80HardwareKind::k48Mgt);
  EXPECT_EQ(header.joystick, Joystick::kUserDefined);
  EXPECT_EQ(header.joystick_keys[4], 0x1234);
  EXPECT_EQ(header.mgt_type, 3);
  EXPECT_EQ(header.inhibit_button, InhibitButton::kOut);
  EXPECT_TRUE(header.inhibit_flag);
  // The file still holds 0x13 here, but a 48K machine has no such port, so the reader gives 0.
  EXPECT_EQ(header.last_out_7ffd, 0);
}

// ED ED, a count and a byte stand for a run; a single ED is copied like other bytes. A count of 0
// adds nothing, so ED ED 00 41 42 gives just 42. The size of the output decides when to stop, and
// the result is the number of input bytes used, or nothing if the input ends too soon or a run is
// too long for the space left.
TEST(DecompressZ80Block, ExpandsRunsAndCopiesAllElse) {
  const struct {
    Bytes input;
    Bytes output;
    std::optional<std::size_t> consumed;
  } cases[] = {
      {{0xED, 0x00}, {0xED, 0x00}, 2},
      {{0x01, 0xED}, {0x01, 0xED}, 2},
      {{0xED, 0xED, 3, 0x41, 0x42}, {0x41, 0x41, 0x41}, 4},
      {{0xED, 0xED, 0, 0x41, 0x42}, {0x42}, 5},
      {{0xED, 0xED, 2, 0xED, 0xED, 0x00}, {0xED, 0xED, 0xED, 0x00}, 6},
      {{0xED, 0xED, 3, 0x41}, Bytes(2), std::nullopt},
      {{0xED, 0xED, 3}, Bytes(3), std::nullopt},
      {{0x01}, {0x01, 0x00}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    // Starts as zeros, so that the failing cases also show what was written before the failure: 01
    // alone leaves 01 00.
    Bytes output(c.output.size());
    EXPECT_EQ(DecompressZ80Block(c.input, output), c.consumed);
    EXPECT_EQ(output, c.output);
  }
}

}  // namespace
}  // namespace mor
