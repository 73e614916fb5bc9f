#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "spectrum/formats/block_parameters.h"
#include "spectrum/formats/load_buffer.h"

namespace mor {

// The type byte of a header, which may also be none of these.
enum class HeaderType : std::uint8_t { kProgram, kNumberArray, kCharacterArray, kBytes };

struct TapeHeader {
  HeaderType type = HeaderType::kProgram;
  std::string name;  // Ten Spectrum characters.
  std::uint16_t data_length = 0;
  std::uint16_t parameter1 = 0;  // A program's autostart line, or the load address of bytes.
  std::uint16_t parameter2 = 0;  // A program's length without its variables.
};

// A block of a tape image. Its data stays in the file.
struct TapeBlockEntry {
  bool ok = true;        // Its parity byte is right.
  bool special = false;  // A Warajevo block in a form that is never loaded.
  std::uint32_t data_offset = 0;
  std::uint8_t flag = 0;
  std::uint16_t length = 0;  // Of the data, without flag and parity.
  BlockParameters parameters;
  std::optional<TapeHeader> header;
};

using TapeBlocks = std::vector<TapeBlockEntry>;

// Nothing when the file cannot be read.
std::optional<bool> IsWarajevoTape(const Dos& dos, std::string_view name);

// The blocks before the first that is damaged or cannot be read. The buffer serves as work space.
TapeBlocks ReadTapBlocks(const Dos& dos, std::string_view name, LoadBuffer& buffer);
TapeBlocks ReadWarajevoBlocks(const Dos& dos, std::string_view name);

}  // namespace mor
