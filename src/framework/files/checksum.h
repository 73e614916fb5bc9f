#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"
#include "platform/dos/dos.h"

namespace mor {

// The weights of the product sum restart with every block, so its size is part of the checksum.
inline constexpr std::size_t kChecksumBlockSize = 4096;

// What the catalogue knows a file's contents by. All zero means "not computed yet".
struct ChecksumRecord {
  std::uint16_t byte_sum = 0;
  std::uint16_t product_sum = 0;
  std::uint8_t running_xor = 0;
  std::uint16_t xor_sum = 0;  // Of the running XOR after each byte.

  bool operator==(const ChecksumRecord&) const = default;
};

// The seven bytes that a record takes in a file.
ChecksumRecord ReadChecksum(ByteReader& in);
void WriteChecksum(ByteWriter& out, const ChecksumRecord& record);

// Folds bytes into a record, block by block. Only the last bytes of a file may end in mid-block.
void ChecksumUpdate(ByteView bytes, ChecksumRecord& record);

// Computes the record unless it has been computed and `force` is off. A failure leaves it zero.
bool FileChecksum(const Dos& dos, std::string_view name, ChecksumRecord& record,
                  bool force = false);

// 14 lower-case digits.
std::string ChecksumToHex(const ChecksumRecord& record);

// Whether the last byte of a tape block is the XOR of those before it.
bool TestBlockParity(ByteView block);

}  // namespace mor
