/*
 * Reads a .Z80 snapshot: first the header, which is measured and decoded into the buffer's record,
 * then the memory, either as one block (version 1) or as a row of separate pages. The memory
 * readers depend on the decoded record for compression, hardware and paging, and mark in it which
 * parts of the RAM they filled. Compressed data is accepted only if it fills its target exactly
 * and is used up in doing so.
 */
#include "spectrum/formats/z80_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "framework/files/file_names.h"
#include "framework/memory/byte_reader.h"
#include "framework/memory/guarded.h"
#include "framework/zx/spectrum_ram.h"

namespace mor {
namespace {

// A run is this byte twice, a count and a value.
constexpr std::uint8_t kRunMark = 0xED;
constexpr std::size_t kRunSize = 4;

constexpr std::size_t kMaxVersion1Data = 49408;
constexpr std::size_t kEndMarkerSize = 4;

constexpr std::size_t kPageSize = 16384;
constexpr std::size_t kMaxStoredPage = 16640;
constexpr std::size_t kPageHeadSize = 3;
constexpr std::size_t kMaxListedPages = 20;

struct PageWorkSpace {
  std::array<std::uint8_t, kMaxStoredPage> stored;
  std::array<std::uint8_t, kPageSize> unplaced;  // Pages outside the 48K are checked all the same.
};

// How many bytes at the start of the input stand for themselves.
std::size_t LiteralLength(ByteView input) {
  const std::string_view text = AsText(input);
  constexpr std::array kRunStart{static_cast<char>(kRunMark), static_cast<char>(kRunMark)};
  // With no run ahead, find gives npos and min turns it into the whole length. A single mark byte
  // is a literal.
  return std::min(text.find(kRunStart.data(), 0, kRunStart.size()), text.size());
}

Z80Result ReadVersion1Ram(const DosFile& file, std::uint64_t offset, LoadBuffer& buffer) {
  Bytes work;
  if (!TryGetMem(work, kMaxVersion1Data)) return Z80Result::kNoMemory;
  const std::optional<std::size_t> size = file.ReadAt(offset, work);
  if (!size) return Z80Result::kUnreadable;

  const ByteView data = ByteView(work).first(*size);
  const MutableBytes ram = std::span(buffer.file_area).first(kRamSize);
  if (buffer.z80_header.compressed) {
    if (data.size() < kEndMarkerSize) return Z80Result::kBadCompression;
    // The end marker is left out, as it is no part of the data that has to be used up.
    const ByteView stream = data.first(data.size() - kEndMarkerSize);
    // An empty result also differs from any size, so this catches both failures.
    if (DecompressZ80Block(stream, ram) != stream.size()) return Z80Result::kBadCompression;
  } else {
    // The work space is larger than the RAM, so a file with too much data shows up here too.
    if (data.size() != ram.size()) return Z80Result::kWrongSize;
    std::ranges::copy(data, ram.begin());
  }
  buffer.z80_header.page_present.fill(1);
  return Z80Result::kRead;
}

// Which 16K of the RAM, from 0, shows a page.
std::optional<int> QuarterOfPage(const Z80HeaderRecord& header, int page) {
  using enum Z80HardwareKind;
  // The index is the quarter: on a 48K, page 4 is at index 1, the second 16K.
  std::array<int, 3> pages{};
  if (header.hardware == k48 || header.hardware == k48If1) {
    pages = {8, 4, 5};
  } else if (Is128k(header.hardware)) {
    pages = {8, 5, (header.last_out_7ffd & 7) + 3};  // RAM bank n is page n + 3.
  } else {
    return std::nullopt;
  }
  const auto found = std::ranges::find(pages, page);
  if (found == pages.end()) return std::nullopt;
  return found - pages.begin();
}

Z80Result ReadPages(const DosFile& file, std::uint64_t offset, LoadBuffer& buffer) {
  std::unique_ptr<PageWorkSpace> work;
  if (!TryGetMem(work)) return Z80Result::kNoMemory;
  Z80HeaderRecord& header = buffer.z80_header;

  while (true) {
    std::array<std::uint8_t, kPageHeadSize> head{};
    const std::optional<std::size_t> head_size = file.ReadAt(offset, head);
    if (!head_size) return Z80Result::kUnreadable;
    // Fewer than three bytes left is the normal end, so a file without some pages still gives
    // kRead.
    if (*head_size < head.size()) return Z80Result::kRead;

    ByteReader in(head);
    const std::size_t length = in.Word();
    const std::uint8_t page = in.Byte();
    if (length > kMaxStoredPage) return Z80Result::kBadPage;
    const MutableBytes stored = std::span(work->stored).first(length);
    if (!file.ReadAllAt(offset + head.size(), stored)) return Z80Result::kUnreadable;
    offset += head.size() + length;

    const std::optional<int> quarter = QuarterOfPage(header, page);
    const MutableBytes target =
        quarter ? std::span(buffer.file_area).subspan(*quarter * kPageSize, kPageSize)
                : MutableBytes(work->unplaced);
    // Pages that have no place in the RAM go through the same test, so a bad one still refuses the
    // file.
    if (DecompressZ80Block(stored, target) != length) return Z80Result::kBadPage;
    if (quarter) header.page_present[*quarter] = 1;
    // Beyond 20 pages the list stops growing, but the pages are still loaded.
    if (header.PageList.size() < kMaxListedPages) header.PageList.push_back(page);
  }
}

Z80Result ReadOpenFile(const DosFile& file, LoadBuffer& buffer) {
  std::array<std::uint8_t, kMaxZ80HeaderSize> bytes{};
  const std::optional<std::size_t> size = file.ReadAt(0, bytes);
  if (!size) return Z80Result::kUnreadable;

  const ByteView start = ByteView(bytes).first(*size);
  const std::optional<Z80HeaderShape> shape = MeasureZ80Header(start);
  if (!shape) return Z80Result::kUnknownHeader;
  if (start.size() < shape->size) return Z80Result::kUnreadable;

  // This replaces the whole record, so it must come before the readers set page_present.
  buffer.z80_header = DecodeZ80Header(start.first(shape->size), shape->version);
  return shape->version == 1 ? ReadVersion1Ram(file, shape->size, buffer)
                             : ReadPages(file, shape->size, buffer);
}

}  // namespace

Z80Result ReadZ80File(const Dos& dos, std::string_view name, LoadBuffer& buffer) {
  // Clears what an earlier file left, also when this one cannot be opened.
  buffer.z80_header = {};
  std::optional<DosFile> file = dos.Open(AddDefaultExtension(dos, name, ".Z80"));
  if (!file) return Z80Result::kUnreadable;
  const Z80Result result = ReadOpenFile(*file, buffer);
  return file->Close() ? result : Z80Result::kUnreadable;
}

// For the input 05 ED ED 03 00 and an output of 4 bytes, this copies 05, writes three zeros and
// gives 5.
std::optional<std::size_t> DecompressZ80Block(ByteView input, MutableBytes output) {
  ByteView rest = input;
  while (true) {
    // Stopping at the end of the output leaves what follows unread; the callers compare the count
    // to notice it.
    const std::size_t literal = std::min(LiteralLength(rest), output.size());
    std::ranges::copy(rest.first(literal), output.begin());
    rest = rest.subspan(literal);
    output = output.subspan(literal);
    if (output.empty()) return input.size() - rest.size();

    if (rest.size() < kRunSize) return std::nullopt;
    const std::size_t count = rest[2];
    if (count > output.size()) return std::nullopt;
    std::memset(output.data(), rest[3], count);
    rest = rest.subspan(kRunSize);
    output = output.subspan(count);
  }
}

// True for no bytes at all.
bool AllNonZero(ByteView bytes) { return std::ranges::find(bytes, 0) == bytes.end(); }

}  // namespace mor
