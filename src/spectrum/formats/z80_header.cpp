/*
 * Turns the raw header of a .Z80 snapshot into one record for all three versions. MeasureZ80Header
 * comes first: from the leading bytes it finds the version and the header size, which a caller
 * needs to cut out the header for DecodeZ80Header. That function reads flags and registers in each
 * version, then either two version-1 flags or the settings and machine state of the later ones.
 * The hardware byte selects which machine fields are filled; the others keep their defaults, as do
 * the page list and page_present.
 */
#include "spectrum/formats/z80_header.h"

#include <algorithm>

#include "framework/memory/byte_reader.h"

namespace mor {
namespace {

// All versions.
constexpr std::size_t kFlagsOffset = 12;
constexpr std::size_t kModesOffset = 29;
// Also the offset of the length word that follows the first header in later versions.
constexpr std::size_t kFirstHeaderSize = 30;

// The additional header of versions 2 and 3, which follows its own length word.
constexpr std::size_t kAdditionalHeaderOffset = 32;
constexpr std::size_t kHardwareOffset = 34;
// Read in two ways: as the SamRam state or as the last output to 7FFD, depending on the hardware
// kind.
constexpr std::size_t kPagingOffset = 35;
constexpr std::size_t kIf1PagedOffset = 36;
constexpr std::size_t kEmulationOffset = 37;
constexpr std::size_t kSoundPortOffset = 38;
constexpr std::size_t kSoundRegistersOffset = 39;
constexpr std::size_t kMgtPagedOffset = 59;
constexpr std::size_t kMultifacePagedOffset = 60;
constexpr std::size_t kJoystickKeysOffset = 73;
constexpr std::size_t kMgtTypeOffset = 83;
constexpr std::size_t kInhibitButtonOffset = 84;
constexpr std::size_t kInhibitFlagOffset = 85;

// clang-format off
constexpr RegisterLayout kVersion1Registers{
    .a = 0, .f = 1, .bc = 2, .de = 13, .hl = 4,
    .alt_a = 21, .alt_f = 22, .alt_bc = 15, .alt_de = 17, .alt_hl = 19,
    .ix = 25, .iy = 23, .pc = 6, .sp = 8, .i = 10, .r = 11,
    .iff1 = {27, FlagTest::kByteNotZero}, .iff2 = {28, FlagTest::kByteNotZero}};
// clang-format on

constexpr RegisterLayout kLaterRegisters = [] {
  RegisterLayout layout = kVersion1Registers;
  // Later versions keep zero in the old PC word at 6, which is how MeasureZ80Header recognises
  // them; the real PC opens the additional header.
  layout.pc = kAdditionalHeaderOffset;
  return layout;
}();

bool Bit(std::uint8_t byte, int bit) { return (byte >> bit & 1) != 0; }

Z80HardwareKind HardwareKind(std::size_t mode, int version) {
  using enum Z80HardwareKind;
  constexpr std::array kKinds{k48, k48If1, k48If1SamRam, k48Mgt, k128, k128If1};
  // Mode 3 is k48Mgt in version 3, but in version 2 it becomes 4 and so k128. Version 2 can
  // therefore not yield k48Mgt, and its mode 5 becomes 6, which is past the table and unknown.
  if (version == 2 && mode >= 3) ++mode;  // Version 3 put the M.G.T. machine in at 3.
  return mode < kKinds.size() ? kKinds[mode] : kUnknown;
}

void DecodeEmulatorSettings(ByteView bytes, Z80HeaderRecord& header) {
  constexpr std::array kVideoSyncs{VideoSync::kNormal, VideoSync::kHigh, VideoSync::kNormal,
                                   VideoSync::kLow};
  const std::array joysticks{Joystick::kCursor, Joystick::kKempston,
                             header.version == 2 ? Joystick::kSinclairLeft : Joystick::kUserDefined,
                             Joystick::kSinclairRight};
  const std::uint8_t modes = ByteAt(bytes, kModesOffset);
  header.issue2_emulation = Bit(modes, 2);
  header.double_interrupt_frequency = Bit(modes, 3);
  // Bits 4 and 5 form the index, so 0 and 2 both mean normal.
  header.video_sync = kVideoSyncs[modes >> 4 & 3];
  header.joystick = joysticks[modes >> 6];
  header.r_emulation = Bit(ByteAt(bytes, kEmulationOffset), 0);
  header.ldir_emulation = Bit(ByteAt(bytes, kEmulationOffset), 1);

  // These words start at 73, past the end of both version 2 headers (53 and 55 bytes), so the loop
  // relies on how ByteReader treats reads beyond the view.
  ByteReader keys(bytes, kJoystickKeysOffset);
  for (std::uint16_t& key : header.joystick_keys) key = keys.Word();
}

void DecodeMgtState(ByteView bytes, Z80HeaderRecord& header) {
  constexpr std::array<std::uint8_t, 5> kTypeCodes{0, 1, 16, 17, 8};
  const auto type = std::ranges::find(kTypeCodes, ByteAt(bytes, kMgtTypeOffset));
  // The type is the code's position counted from 1: code 16 is third and gives 3. An unlisted code
  // gives 0.
  header.mgt_type = type == kTypeCodes.end() ? 0 : type - kTypeCodes.begin() + 1;
  header.mgt_rom_paged = ByteAt(bytes, kMgtPagedOffset) != 0;
  header.inhibit_button =
      ByteAt(bytes, kInhibitButtonOffset) != 0 ? InhibitButton::kIn : InhibitButton::kOut;
  header.inhibit_flag = ByteAt(bytes, kInhibitFlagOffset) != 0;
}

void Decode128kState(ByteView bytes, Z80HeaderRecord& header) {
  header.last_out_7ffd = ByteAt(bytes, kPagingOffset);
  header.last_out_fffd = ByteAt(bytes, kSoundPortOffset);
  // One at a time, since the shortest additional header ends before the last two.
  ByteReader sound(bytes, kSoundRegistersOffset);
  for (std::uint8_t& value : header.sound_registers) value = sound.Byte();
}

void DecodeHardware(ByteView bytes, Z80HeaderRecord& header) {
  using enum Z80HardwareKind;
  const Z80HardwareKind kind = HardwareKind(ByteAt(bytes, kHardwareOffset), header.version);
  header.hardware = kind;
  header.multiface_rom_paged = ByteAt(bytes, kMultifacePagedOffset) != 0;
  if (kind == k48If1 || kind == k128If1 || kind == k48If1SamRam) {
    header.if1_rom_paged = ByteAt(bytes, kIf1PagedOffset) != 0;
  }
  if (kind == k48If1SamRam) header.sam_ram_state = ByteAt(bytes, kPagingOffset);
  if (kind == k48Mgt) DecodeMgtState(bytes, header);
  if (Is128k(kind)) Decode128kState(bytes, header);
}

}  // namespace

std::optional<Z80HeaderShape> MeasureZ80Header(ByteView start) {
  if (WordAt(start, kVersion1Registers.pc) != 0) return Z80HeaderShape{1, kFirstHeaderSize};
  // The length word cannot be read yet. The size returned exceeds what was passed in, which tells
  // the caller that the file is too short.
  if (start.size() < kAdditionalHeaderOffset) return Z80HeaderShape{2, kAdditionalHeaderOffset};

  const std::size_t length = WordAt(start, kFirstHeaderSize);
  // The sizes come to 53 or 55 here and to 86 for version 3, which is kMaxZ80HeaderSize.
  if (length == 21 || length == 23) return Z80HeaderShape{2, kAdditionalHeaderOffset + length};
  if (length == 54) return Z80HeaderShape{3, kAdditionalHeaderOffset + length};
  return std::nullopt;
}

Z80HeaderRecord DecodeZ80Header(ByteView bytes, int version) {
  std::uint8_t flags = ByteAt(bytes, kFlagsOffset);
  if (flags == 255) flags = 1;  // As the earliest emulators wrote it.

  Z80HeaderRecord header{
      .version = version,
      .interrupt_mode = ByteAt(bytes, kModesOffset) & 3,
      .registers = DecodeRegisters(bytes, version == 1 ? kVersion1Registers : kLaterRegisters),
  };
  // Bit 7 of R is stored apart, in bit 0 of the flags: a stored 0x85 with that bit clear becomes
  // 0x05.
  header.registers.r = (header.registers.r & 0x7F) | Bit(flags, 0) << 7;

  if (version == 1) {
    header.sam_rom = Bit(flags, 4);
    header.compressed = Bit(flags, 5);
  } else {
    header.border = static_cast<Colour>(flags >> 1 & 7);
    DecodeEmulatorSettings(bytes, header);
    DecodeHardware(bytes, header);
  }
  return header;
}

}  // namespace mor
