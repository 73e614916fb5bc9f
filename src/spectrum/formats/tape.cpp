/*
 * Lists the blocks of two kinds of tape image, TAP and Warajevo; an entry records where the data
 * lies in the file instead of holding it. TAP blocks follow each other, so the end of one gives
 * the start of the next, while Warajevo blocks form a chain that starts at an offset in the file's
 * head. Both walks stop at the first block that cannot be read or stored and return what they have
 * so far. Blocks with the flag and length of a header are decoded on the way.
 */
#include "spectrum/formats/tape.h"

#include <array>
#include <unordered_set>
#include <utility>

#include "framework/files/checksum.h"
#include "framework/memory/byte_reader.h"
#include "framework/memory/guarded.h"
#include "framework/zx/spectrum_ram.h"

namespace mor {
namespace {

// Block numbers are stored as words.
constexpr std::size_t kMaxBlocks = 65535;

constexpr std::uint8_t kHeaderFlag = 0;
// A type byte, the name and three words: 1 + 10 + 6.
constexpr std::size_t kHeaderSize = 17;
constexpr std::size_t kNameLength = 10;

constexpr std::size_t kFlagAndParity = 2;

constexpr std::size_t kWarajevoHeadSize = 12;
constexpr std::uint32_t kWarajevoMark = 0xFFFFFFFF;
// Two offsets, a length word and the flag: 4 + 4 + 2 + 1. The data starts right behind.
constexpr std::size_t kBlockHeadSize = 11;
constexpr std::uint16_t kSpecialLength = 0xFFFF;
constexpr std::size_t kSpecialHeadSize = 6;

bool TryAppend(TapeBlocks& blocks, const TapeBlockEntry& block) {
  return blocks.size() < kMaxBlocks && TryAllocating([&] { blocks.push_back(block); });
}

bool IsHeader(const TapeBlockEntry& block) {
  return block.flag == kHeaderFlag && block.length == kHeaderSize;
}

TapeHeader DecodeTapeHeader(ByteView bytes) {
  ByteReader in(bytes);
  // The values are read in the order written here, which must stay that of the bytes. Anything
  // behind the 17 bytes, such as the parity of a TAP block, is ignored.
  return {
      .type = static_cast<HeaderType>(in.Byte()),
      .name = in.Text(kNameLength),
      .data_length = in.Word(),
      .parameter1 = in.Word(),
      .parameter2 = in.Word(),
  };
}

// A length word, then that many bytes: the flag, the data and the parity.
std::optional<TapeBlockEntry> ReadTapBlock(const DosFile& file, std::uint32_t offset,
                                           LoadBuffer& buffer) {
  std::array<std::uint8_t, 2> length_word{};
  if (!file.ReadAllAt(offset, length_word)) return std::nullopt;
  const std::size_t length = WordAt(length_word, 0);
  // Below 2 the subtraction for the block's length would wrap around.
  if (length < kFlagAndParity || length > kRamSize + kFlagAndParity) return std::nullopt;

  const std::uint32_t flag_offset = offset + length_word.size();
  const MutableBytes bytes = std::span(buffer.file_area).first(length);
  if (!file.ReadAllAt(flag_offset, bytes)) return std::nullopt;

  // Wrong parity only clears ok; the block stays in the list. With a length word of 19 at offset
  // 0, the flag is at 2, the data at 3 with length 17, and the next block at 21.
  TapeBlockEntry block{.ok = TestBlockParity(bytes),
                       .data_offset = flag_offset + 1,
                       .flag = bytes.front(),
                       .length = static_cast<std::uint16_t>(length - kFlagAndParity)};
  if (IsHeader(block)) block.header = DecodeTapeHeader(bytes.subspan(1));
  return block;
}

struct WarajevoHead {
  std::uint32_t first_block;
  std::uint32_t last_block;
};

std::optional<WarajevoHead> DecodeWarajevoHead(ByteView bytes) {
  ByteReader in(bytes);
  const WarajevoHead head{.first_block = in.Long(), .last_block = in.Long()};
  if (in.Long() != kWarajevoMark) return std::nullopt;
  return head;
}

struct ChainedBlock {
  TapeBlockEntry block;
  std::uint32_t next;
};

// The offsets of the previous and the next block, a length word, the flag and the data.
std::optional<ChainedBlock> ReadWarajevoBlock(const DosFile& file, std::uint64_t file_size,
                                              std::uint32_t offset) {
  std::array<std::uint8_t, kBlockHeadSize + kHeaderSize> bytes{};
  // Near the end of the file fewer bytes may arrive, and after a failed read none. The reader sees
  // just those, and in.Ok() below tells if they were too few.
  ByteReader in(ByteView(bytes).first(file.ReadAt(offset, bytes).value_or(0)));
  in.Long();
  const std::uint32_t next = in.Long();
  const std::uint16_t length = in.Word();
  TapeBlockEntry block{.special = length == kSpecialLength,
                       .data_offset = offset + std::uint32_t{kBlockHeadSize},
                       .flag = in.Byte(),
                       .length = length};

  if (block.special) {
    // The length word was only a mark; the real length is the first word behind the flag.
    block.length = WordAt(in.Take(kSpecialHeadSize), 0);
  } else if (std::uint64_t{offset} + kBlockHeadSize + length > file_size) {
    // The sum is made in 64 bits, so that an offset near 4 GB cannot wrap. A block of 17 bytes at
    // 100 needs a file of 128.
    return std::nullopt;
  } else if (IsHeader(block)) {
    block.header = DecodeTapeHeader(in.Take(kHeaderSize));
  }
  if (!in.Ok()) return std::nullopt;
  return ChainedBlock{std::move(block), next};
}

}  // namespace

std::optional<bool> IsWarajevoTape(const Dos& dos, std::string_view name) {
  std::optional<DosFile> file = dos.Open(name.substr(0, kMaxPath));
  if (!file) return std::nullopt;
  // A file shorter than the head leaves zeros here, which fail the mark test: the answer is then
  // false, not nothing.
  std::array<std::uint8_t, kWarajevoHeadSize> bytes{};
  const std::optional<std::uint64_t> size = file->Size();
  if (!size || !file->ReadAt(0, bytes) || !file->Close()) return std::nullopt;

  const auto is_inside = [&](std::int32_t offset) { return std::cmp_less(offset, *size); };
  const std::optional<WarajevoHead> head = DecodeWarajevoHead(bytes);
  return head && is_inside(head->first_block) && is_inside(head->last_block);
}

TapeBlocks ReadTapBlocks(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  const std::optional<DosFile> file = dos.Open(name);
  TapeBlocks blocks;
  std::uint32_t offset = 0;
  while (file) {
    const std::optional<TapeBlockEntry> block = ReadTapBlock(*file, offset, buffer);
    if (!block || !TryAppend(blocks, *block)) break;
    offset = block->data_offset + block->length + 1;  // Behind the parity byte.
  }
  return blocks;
}

TapeBlocks ReadWarajevoBlocks(const Dos& dos, std::string_view name) {
  const std::optional<DosFile> file = dos.Open(name);
  std::array<std::uint8_t, kWarajevoHeadSize> bytes{};
  if (!file || !file->ReadAllAt(0, bytes)) return {};
  const std::optional<WarajevoHead> head = DecodeWarajevoHead(bytes);
  if (!head) return {};

  // With an unknown size, 0 refuses each block that is not special.
  const std::uint64_t file_size = file->Size().value_or(0);
  TapeBlocks blocks;
  std::unordered_set<std::uint32_t> visited;  // A damaged chain may lead back into itself.
  std::uint32_t offset = head->first_block;
  while (visited.insert(offset).second) {
    const std::optional<ChainedBlock> chained = ReadWarajevoBlock(*file, file_size, offset);
    // The last block is appended before its offset ends the walk.
    if (!chained || !TryAppend(blocks, chained->block) || offset == head->last_block) break;
    offset = chained->next;
  }
  return blocks;
}

}  // namespace mor
