#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/zx/spectrum_screen.h"
#include "platform/dos/bytes.h"
#include "spectrum/formats/registers.h"

namespace mor {

enum class Z80HardwareKind : std::uint8_t {
  kUnknown,  // Also that of every version-1 file.
  k48,
  k48If1,
  k128,
  k128If1,
  k48If1SamRam,
  k48Mgt,
};

constexpr bool Is128k(Z80HardwareKind kind) {
  return kind == Z80HardwareKind::k128 || kind == Z80HardwareKind::k128If1;
}

enum class VideoSync : std::uint8_t { kUnknown, kNormal, kLow, kHigh };

enum class Joystick : std::uint8_t {
  kUnknown,
  kCursor,
  kKempston,
  kSinclairLeft,
  kSinclairRight,
  kUserDefined,
};

enum class InhibitButton : std::uint8_t { kUnknown, kIn, kOut };

// The header of a .Z80 file, in one form for all three versions. What a version or a machine does
// not have stays zero.
struct Z80HeaderRecord {
  std::vector<std::uint8_t> PageList;          // The numbers of the first 20 page blocks.
  std::array<std::uint8_t, 3> page_present{};  // For the addresses from 16384, 32768 and 49152.
  int version = 0;
  int interrupt_mode = 0;
  Registers registers;

  // Version 1.
  bool compressed = false;
  bool sam_rom = false;

  // Versions 2 and 3.
  Z80HardwareKind hardware = Z80HardwareKind::kUnknown;
  bool r_emulation = false;
  bool ldir_emulation = false;
  bool issue2_emulation = false;
  bool double_interrupt_frequency = false;
  VideoSync video_sync = VideoSync::kUnknown;
  Colour border = Colour::kBlack;
  Joystick joystick = Joystick::kUnknown;

  // Version 3.
  std::array<std::uint16_t, 5> joystick_keys{};
  bool multiface_rom_paged = false;

  // Machines with an Interface 1.
  bool if1_rom_paged = false;
  std::uint8_t sam_ram_state = 0;

  // Machines with an M.G.T. disk interface.
  int mgt_type = 0;  // 1 to 5.
  bool mgt_rom_paged = false;
  InhibitButton inhibit_button = InhibitButton::kUnknown;
  bool inhibit_flag = false;

  // 128k machines.
  std::uint8_t last_out_7ffd = 0;
  std::uint8_t last_out_fffd = 0;
  std::array<std::uint8_t, 16> sound_registers{};
};

inline constexpr std::size_t kMaxZ80HeaderSize = 86;

struct Z80HeaderShape {
  int version;
  std::size_t size;  // With the additional header.
};

// What the first bytes of a file announce; nothing for an additional header of an unknown length.
// A file too short to tell gets a size beyond its end.
std::optional<Z80HeaderShape> MeasureZ80Header(ByteView start);

// `bytes` are the header and no more.
Z80HeaderRecord DecodeZ80Header(ByteView bytes, int version);

}  // namespace mor
