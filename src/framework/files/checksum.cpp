/*
 * Computes, stores and prints a four-part checksum of file contents. FileChecksum opens the file
 * and reads it in large chunks, which ChecksumUpdate cuts into blocks; each block passes through
 * AddSums and then AddXors, which carry their totals on in the same record. Chunks must be folded
 * in file order, since the running XOR and the weights depend on position.
 */
#include "framework/files/checksum.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/text/number_text.h"

namespace mor {
namespace {

constexpr std::size_t kBlocksPerRead = 16;

// The byte sum and the product sum. Nothing here is wider than 16 bits or waits for the byte
// before it, so that the compiler can fold many bytes at once.
void AddSums(ByteView block, ChecksumRecord& record) {
  std::uint16_t byte_sum = record.byte_sum;
  std::uint16_t product_sum = record.product_sum;
  auto weight = static_cast<std::uint16_t>(block.size());
  for (const std::uint16_t byte : block) {
    // The 32-bit product is folded to 16 bits by XORing its halves: weight 4096 times byte 255 is
    // 0x000FF000, which adds 0xF000 ^ 0x000F = 0xF00F.
    const auto low = static_cast<std::uint16_t>(weight * byte);
    const auto high = static_cast<std::uint16_t>(std::uint32_t{weight} * byte >> 16);
    byte_sum += byte;
    product_sum += low ^ high;
    --weight;
  }
  record.byte_sum = byte_sum;
  record.product_sum = product_sum;
}

// The first byte is the lowest.
std::uint64_t EightBytes(const std::uint8_t* bytes) {
  const auto at = [bytes](int i) { return std::uint64_t{bytes[i]} << 8 * i; };
  return at(0) | at(1) | at(2) | at(3) | at(4) | at(5) | at(6) | at(7);
}

std::uint16_t SumOfBytes(std::uint64_t bytes) {
  constexpr std::uint64_t kEvenBytes = 0x00FF'00FF'00FF'00FF;
  constexpr std::uint64_t kEveryWord = 0x0001'0001'0001'0001;
  // Neighbouring bytes are added into four 16-bit lanes, and the multiplication gathers all four
  // in the top lane. The largest sum, 8 * 255 = 2040, cannot overflow a lane.
  return ((bytes & kEvenBytes) + (bytes >> 8 & kEvenBytes)) * kEveryWord >> 48;
}

// The running XOR and its sum, eight bytes at a time.
void AddXors(ByteView bytes, ChecksumRecord& record) {
  constexpr std::uint64_t kEveryByte = 0x0101'0101'0101'0101;
  std::uint8_t running_xor = record.running_xor;
  std::uint16_t xor_sum = record.xor_sum;
  for (; bytes.size() >= 8; bytes = bytes.subspan(8)) {
    // Three doublings leave in each byte the XOR of all up to it.
    std::uint64_t xors = EightBytes(bytes.data());
    // The first byte is the lowest, so a left shift carries earlier bytes into later ones: 1, 2, 4
    // become 1, 3, 7.
    xors ^= xors << 8;
    xors ^= xors << 16;
    xors ^= xors << 32;
    // The multiplication copies the XOR of all earlier bytes into each of the eight positions.
    xor_sum += SumOfBytes(xors ^ running_xor * kEveryByte);
    running_xor ^= xors >> 56;
  }
  for (const std::uint8_t byte : bytes) {
    running_xor ^= byte;
    xor_sum += running_xor;
  }
  record.running_xor = running_xor;
  record.xor_sum = xor_sum;
}

std::optional<ChecksumRecord> ChecksumOf(const DosFile& file) {
  // A whole number of blocks, so that block boundaries fall at the same file offsets whichever
  // chunk they are in.
  std::array<std::uint8_t, kBlocksPerRead * kChecksumBlockSize> buffer;
  ChecksumRecord record;
  for (std::uint64_t offset = 0;; offset += buffer.size()) {
    const std::optional<std::size_t> count = file.ReadAt(offset, buffer);
    if (!count) return std::nullopt;
    ChecksumUpdate(ByteView(buffer).first(*count), record);
    // A short read marks the end; a file that exactly fills its last chunk takes one more read,
    // which adds nothing.
    if (*count < buffer.size()) return record;
  }
}

}  // namespace

ChecksumRecord ReadChecksum(ByteReader& in) {
  // Braced initialisers are evaluated in order, so the fields are read in the order in which
  // WriteChecksum lays them down.
  return {
      .byte_sum = in.Word(),
      .product_sum = in.Word(),
      .running_xor = in.Byte(),
      .xor_sum = in.Word(),
  };
}

void WriteChecksum(ByteWriter& out, const ChecksumRecord& record) {
  out.Word(record.byte_sum).Word(record.product_sum).Byte(record.running_xor).Word(record.xor_sum);
}

void ChecksumUpdate(ByteView bytes, ChecksumRecord& record) {
  while (!bytes.empty()) {
    const ByteView block = bytes.first(std::min(bytes.size(), kChecksumBlockSize));
    AddSums(block, record);
    AddXors(block, record);
    bytes = bytes.subspan(block.size());
  }
}

bool FileChecksum(const Dos& dos, std::string_view name, ChecksumRecord& record, bool force) {
  if (!force && record != ChecksumRecord{}) return true;
  // Cleared before the first step that can fail; the result is stored only after the file has also
  // closed without error.
  record = {};
  std::optional<DosFile> file = dos.Open(name);
  if (!file) return false;
  const std::optional<ChecksumRecord> computed = ChecksumOf(*file);
  if (!computed || !file->Close()) return false;
  record = *computed;
  return true;
}

std::string ChecksumToHex(const ChecksumRecord& record) {
  return WordToHex(record.byte_sum) + WordToHex(record.product_sum) +
         ByteToHex(record.running_xor) + WordToHex(record.xor_sum);
}

bool TestBlockParity(ByteView block) {
  std::uint8_t parity = 0;
  // The parity byte is included, so a match cancels to zero: 0x12 ^ 0x34 ^ 0x26 = 0. An empty
  // block passes too.
  for (const std::uint8_t byte : block) parity ^= byte;
  return parity == 0;
}

}  // namespace mor
