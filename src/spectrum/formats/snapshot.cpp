/*
 * Reads snapshot and screen files into the shared load buffer and decodes snapshots from there.
 * ReadSnapshot picks the reader by file type; apart from .Z80 files, the reader checks the file
 * and Decode then applies that format's SnapshotLayout. Formats that keep registers on the
 * Spectrum's stack have them popped into fixed slots between those two steps. Each read overwrites
 * the file area, so a snapshot has to be decoded before the next file is read.
 */
#include "spectrum/formats/snapshot.h"

#include <algorithm>
#include <array>

#include "framework/files/file_names.h"
#include "framework/memory/byte_reader.h"
#include "spectrum/formats/z80_file.h"

namespace mor {
namespace {

// A format that stores the RAM as it is, among fields at fixed offsets.
struct SnapshotLayout {
  // The offset of the byte for address 16384.
  std::size_t ram;
  RegisterLayout registers;
  // Null when the format does not tell the mode; Decode then leaves the snapshot's default.
  int (*interrupt_mode)(ByteView file) = nullptr;
  std::optional<std::size_t> border;
};

// Each of the first four sizes is the fields in front of the RAM plus its 49152 bytes: 38, 32, 27
// and 256. A .SEM file has fields behind the RAM, and the shortest ends right after the interrupt
// mode at 49190.
constexpr std::size_t kSpSize = 49190;
constexpr std::size_t kOldSpSize = 49184;
constexpr std::size_t kSnaSize = 49179;
constexpr std::size_t kPrgSize = 49408;
constexpr std::array<std::size_t, 3> kSemSizes{49192, 49196, 49198};

// A length byte and five characters, so the RAM of a .SEM file starts at offset 6.
constexpr std::string_view kSemSignature = "\5SPEC1";

// The status byte also holds the flip-flops in bits 0 and 2: 0x07 means both on and mode 2, 0x05
// both on and mode 1.
constexpr int SpInterruptMode(std::uint8_t status) { return (status & 0x02) != 0 ? 2 : 1; }

// clang-format off
constexpr SnapshotLayout kSp{
    .ram = 38,
    .registers = {.a = 13, .f = 12, .bc = 6, .de = 8, .hl = 10,
                  .alt_a = 25, .alt_f = 24, .alt_bc = 18, .alt_de = 20, .alt_hl = 22,
                  .ix = 14, .iy = 16, .pc = 30, .sp = 28, .i = 27, .r = 26,
                  .iff1 = {36, FlagTest::kBit0}, .iff2 = {36, FlagTest::kBit2}},
    .interrupt_mode = [](ByteView file) { return SpInterruptMode(ByteAt(file, 36)); },
    .border = 34};

// The same fields as kSp, each 6 bytes earlier, because this format lacks the signature, length
// and start address.
constexpr SnapshotLayout kOldSp{
    .ram = 32,
    .registers = {.a = 7, .f = 6, .bc = 0, .de = 2, .hl = 4,
                  .alt_a = 19, .alt_f = 18, .alt_bc = 12, .alt_de = 14, .alt_hl = 16,
                  .ix = 8, .iy = 10, .pc = 24, .sp = 22, .i = 21, .r = 20,
                  .iff1 = {30, FlagTest::kBit0}, .iff2 = {30, FlagTest::kBit2}},
    .interrupt_mode = [](ByteView file) { return SpInterruptMode(ByteAt(file, 30)); },
    .border = 28};

// The file has no field for PC. Its offset is a slot just behind the file's last byte, which
// PopRegisters fills from the stack.
constexpr SnapshotLayout kSna{
    .ram = 27,
    .registers = {.a = 22, .f = 21, .bc = 13, .de = 11, .hl = 9,
                  .alt_a = 8, .alt_f = 7, .alt_bc = 5, .alt_de = 3, .alt_hl = 1,
                  .ix = 17, .iy = 15, .pc = kSnaSize, .sp = 23, .i = 0, .r = 20,
                  .iff1 = {19, FlagTest::kBit0}, .iff2 = {19, FlagTest::kBit2}},
    .interrupt_mode = [](ByteView file) -> int { return ByteAt(file, 25); },
    .border = 26};

constexpr SnapshotLayout kSem{
    .ram = kSemSignature.size(),
    .registers = {.a = 49159, .f = 49158, .bc = 49160, .de = 49162, .hl = 49164,
                  .alt_a = 49167, .alt_f = 49166, .alt_bc = 49168, .alt_de = 49170, .alt_hl = 49172,
                  .ix = 49178, .iy = 49180, .pc = 49174, .sp = 49176, .i = 49182, .r = 49184,
                  .iff1 = {49186, FlagTest::kWordIsOne}, .iff2 = {49188, FlagTest::kWordIsOne}},
    .interrupt_mode = [](ByteView file) -> int { return WordAt(file, 49190); }};

// F, A, R and PC have slots behind the end of the file, in the six extra bytes of the file area.
// They hold nothing useful until PopRegisters has run.
constexpr SnapshotLayout kPrg{
    .ram = 256,
    .registers = {.a = kPrgSize + 1, .f = kPrgSize, .bc = 234, .de = 232, .hl = 236,
                  .alt_a = 231, .alt_f = 230, .alt_bc = 226, .alt_de = 224, .alt_hl = 228,
                  .ix = 222, .iy = 220, .pc = kPrgSize + 4, .sp = 240, .i = 239, .r = kPrgSize + 2,
                  .iff2 = {238, FlagTest::kByteNotZero}}};
// clang-format on

// Where the bytes on the stack go, from its top.
constexpr std::array kSnaStack{kSna.registers.pc, kSna.registers.pc + 1};
// In the order of rising addresses. The first byte goes to a slot that the layout does not read;
// R, F, A and the two bytes of PC follow.
constexpr std::array kPrgStack{kPrgSize + 3,     kPrg.registers.r,  kPrg.registers.f,
                               kPrg.registers.a, kPrg.registers.pc, kPrg.registers.pc + 1};
// The highest value that SP may have after the pops: with two bytes to pop, it may start at 65532
// at most.
constexpr int kMaxPoppedSp = 65534;

// Reads up to `limit` bytes into the file area and gives their number.
std::optional<std::size_t> ReadStart(const Dos& dos, std::string_view name,
                                     std::string_view extension, std::size_t limit,
                                     LoadBuffer& buffer) {
  std::optional<DosFile> file = dos.Open(AddDefaultExtension(dos, name, extension));
  if (!file) return std::nullopt;
  // A longer file also gives `limit`, so a caller that must notice excess bytes has to ask for one
  // more than it wants. `limit` may not exceed the file area.
  const std::optional<std::size_t> size = file->ReadAt(0, std::span(buffer.file_area).first(limit));
  // A failed close discards the size, and the callers' comparisons then fail as they do for a file
  // that did not open.
  return file->Close() ? size : std::nullopt;
}

bool PopRegisters(LoadBuffer& buffer, const SnapshotLayout& layout,
                  std::span<const std::size_t> destinations) {
  auto& file = buffer.file_area;
  // An int, so that the range check and the pops cannot wrap at 65536.
  int sp = WordAt(file, layout.registers.sp);
  if (sp < kRamStart || sp + std::ssize(destinations) > kMaxPoppedSp) return false;

  for (const std::size_t destination : destinations) {
    // Turns a Spectrum address into a file offset: in a .SNA file SP 32768 is at 27 + 32768 -
    // 16384 = 16411.
    file[destination] = file[layout.ram + sp++ - kRamStart];
  }
  // SP is stored back as it stands after the pops, so DecodeRegisters sees the program's own
  // value. This must happen once per load, as a second run would pop again.
  file[layout.registers.sp] = sp & 0xFF;
  file[layout.registers.sp + 1] = sp >> 8;
  return true;
}

SpectrumRam RamAt(const LoadBuffer& buffer, std::size_t offset) {
  return std::span(buffer.file_area).subspan(offset).first<kRamSize>();
}

// The system variable BORDCR holds the border colour in its paper bits.
Colour BordcrColour(SpectrumRam ram) { return DecodeAttribute(ram[kBordcrOffset]).paper; }

std::optional<Snapshot> Decode(bool was_read, const LoadBuffer& buffer,
                               const SnapshotLayout& layout) {
  if (!was_read) return std::nullopt;
  const ByteView file = buffer.file_area;
  const SpectrumRam ram = RamAt(buffer, layout.ram);
  // The border colour comes from the RAM even where the format has a border field; that field's
  // value is kept apart as the stored border.
  Snapshot snapshot{.ram = ram,
                    .registers = DecodeRegisters(file, layout.registers),
                    .border = BordcrColour(ram)};
  if (layout.interrupt_mode) snapshot.interrupt_mode = layout.interrupt_mode(file);
  if (layout.border) snapshot.stored_border = ByteAt(file, *layout.border);
  return snapshot;
}

std::optional<Snapshot> ReadZ80Snapshot(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // A reference, so after ReadZ80File it shows the header of the file just read.
  const Z80HeaderRecord& header = buffer.z80_header;
  // A file that does not hold all the expected pages is refused, as the RAM would have gaps.
  if (ReadZ80File(dos, name, buffer) != Z80Result::kRead || !AllNonZero(header.page_present)) {
    return std::nullopt;
  }
  const SpectrumRam ram = RamAt(buffer, 0);
  // Here the RAM starts at offset 0 of the file area. Version 1 takes the border from BORDCR as
  // the other formats do; later versions take it from the header.
  return Snapshot{.ram = ram,
                  .registers = header.registers,
                  .interrupt_mode = header.interrupt_mode,
                  .stored_border = static_cast<int>(header.border),
                  .border = header.version == 1 ? BordcrColour(ram) : header.border};
}

}  // namespace

bool ReadSpFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  if (ReadStart(dos, name, ".SP", kSpSize, buffer) != kSpSize) return false;
  ByteReader in(buffer.file_area);
  // These six bytes tell the format from the old one. Only a snapshot of the whole 48K from 16384
  // is accepted.
  return in.Text(2) == "SP" && in.Word() == kRamSize && in.Word() == kRamStart;
}

bool ReadOldSpFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // This format has no signature, so the size is the only check.
  return ReadStart(dos, name, ".SP", kOldSpSize, buffer) == kOldSpSize;
}

bool ReadSemFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // Clears what an earlier file left behind, so that the fields missing from a shorter file read
  // as zero.
  std::fill_n(buffer.file_area.begin(), kSemSizes.back(), 0);
  // A failed read becomes size 0, which is none of the valid sizes.
  const std::size_t size = ReadStart(dos, name, ".SEM", kSemSizes.back(), buffer).value_or(0);
  return std::ranges::find(kSemSizes, size) != kSemSizes.end() &&
         AsText(buffer.file_area).starts_with(kSemSignature);
}

bool ReadSnaFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // The pops must wait for a complete read, since they take SP and the stack from the file area.
  // An SP outside the allowed range makes the whole read fail.
  return ReadStart(dos, name, ".SNA", kSnaSize, buffer) == kSnaSize &&
         PopRegisters(buffer, kSna, kSnaStack);
}

bool ReadPrgFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  return ReadStart(dos, name, ".PRG", kPrgSize, buffer) == kPrgSize &&
         PopRegisters(buffer, kPrg, kPrgStack);
}

ScrResult ReadScrFile(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // One byte more than a screen shows up a file that is too long.
  const std::optional<std::size_t> size = ReadStart(dos, name, ".SCR", kScreenSize + 1, buffer);
  // A failed open, read or close ends here, apart from a file that was read but has the wrong
  // length.
  if (!size) return ScrResult::kUnreadable;
  return *size == kScreenSize ? ScrResult::kRead : ScrResult::kWrongSize;
}

// True only for the newer .SP format; the old one is 6 bytes shorter.
bool IsSpFileSize(std::int32_t size) { return size == kSpSize; }

std::optional<Snapshot> ReadSnapshot(const Dos& dos, FileType type, std::string_view name,
                                     LoadBuffer& buffer) {
  switch (type) {
    case FileType::kZ80: return ReadZ80Snapshot(dos, name, buffer);
    // The reader runs while the arguments are evaluated, so the buffer is already filled when
    // Decode looks at it.
    case FileType::kSp: return Decode(ReadSpFile(dos, name, buffer), buffer, kSp);
    case FileType::kOldSp: return Decode(ReadOldSpFile(dos, name, buffer), buffer, kOldSp);
    case FileType::kSna: return Decode(ReadSnaFile(dos, name, buffer), buffer, kSna);
    case FileType::kSem: return Decode(ReadSemFile(dos, name, buffer), buffer, kSem);
    case FileType::kPrg: return Decode(ReadPrgFile(dos, name, buffer), buffer, kPrg);
    default: return std::nullopt;
  }
}

}  // namespace mor
