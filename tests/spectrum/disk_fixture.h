#pragma once

#include <memory>
#include <string>
#include <utility>

#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/load_buffer.h"
#include "spectrum/formats/snapshot.h"
#include "support/test_disk.h"

namespace mor {

// Files to read, and a buffer to read them into.
struct SpectrumDisk {
  TestDisk disk;
  Dos dos{disk.Process()};
  std::unique_ptr<LoadBuffer> buffer = std::make_unique<LoadBuffer>();
};

// The type that the FILES list would give a file; any other extension is a user's.
inline FileType TypeOfFile(const std::string& name, std::size_t size) {
  using enum FileType;
  for (const auto& [extension, type] : {std::pair{".Z80", kZ80},
                                        {".SP", IsSpFileSize(size) ? kSp : kOldSp},
                                        {".SNA", kSna},
                                        {".SEM", kSem},
                                        {".PRG", kPrg},
                                        {".SCR", kScreen},
                                        {".TAP", kTape},
                                        {".TXT", kAscii}}) {
    if (name.ends_with(extension)) return type;
  }
  return kUser;
}

// Ways to damage a file.
inline Bytes Resized(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}
inline Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch) {
  for (const std::uint8_t byte : patch) bytes.at(offset++) = byte;
  return bytes;
}

}  // namespace mor
