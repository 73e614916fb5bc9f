#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dos/bytes.h"

namespace mor {

// A block as the Spectrum saves it.
struct SavedBlock {
  Bytes data;
  std::uint8_t flag = 0xFF;
  bool damaged = false;  // It gets a wrong parity byte, or the special form of the Warajevo layout.
};

SavedBlock HeaderBlock(std::uint8_t type, std::string_view name, std::uint16_t length,
                       std::uint16_t parameter1 = 0, std::uint16_t parameter2 = 0);

// A tape is put together like this: Tape().Program("loader", lines).Code("title", screen).Tap()
struct Tape {
  std::vector<SavedBlock> blocks;

  Tape& Block(SavedBlock block);
  // These add a header and its data.
  Tape& Program(std::string_view name, ByteView program, ByteView variables = {},
                std::uint16_t autostart = 32768);
  Tape& Code(std::string_view name, ByteView bytes, std::uint16_t address = 16384);

  // The file in the length-prefixed layout, and in the Warajevo one.
  Bytes Tap() const;
  Bytes Warajevo() const;
};

}  // namespace mor
