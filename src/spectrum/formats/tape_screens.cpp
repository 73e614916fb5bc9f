/*
 * Finds the tape blocks that load as a picture and loads one into a RAM image. Whether a block
 * makes a screen depends on its length and its parameters. AutoExpandScreens can set these from
 * the header before the block, so it has to run before a search that should find such blocks.
 */
#include "spectrum/formats/tape_screens.h"

#include <algorithm>

#include "framework/zx/spectrum_screen.h"

namespace mor {
namespace {

bool CoversScreen(const TapeHeader& header) {
  return header.type == HeaderType::kBytes && header.parameter1 == kRamStart &&
         header.data_length >= kScreenSize;
}

bool IsUntouched(BlockParameters parameters) {
  return parameters == BlockParameters{} || parameters == BlockParameters{.adr = kRamStart};
}

}  // namespace

bool IsScreenSized(std::uint16_t length, BlockParameters parameters) {
  // A set exp decides alone, whatever the length; otherwise 6914 bytes with skp 2 leave 6912, a
  // screen.
  return (parameters.exp != 0 ? parameters.exp : length - parameters.skp) == kScreenSize;
}

bool MakesScreen(const TapeBlockEntry& block) {
  return IsDataBlock(block) && IsScreenSized(block.length, block.parameters);
}

std::optional<int> FindScreenBlock(const TapeBlocks& blocks, int start, SearchStart from) {
  const int count = std::ssize(blocks);
  int first = 0;
  // Numbers count from 1, indexes from 0: from block 3, kAtBlock begins at index 2 and kAfterBlock
  // at 3, so that block 3 itself is tried last.
  if (start >= 1 && start <= count) first = from == SearchStart::kAtBlock ? start - 1 : start;

  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (MakesScreen(blocks[index])) return index + 1;
  }
  return std::nullopt;
}

void AutoExpandScreens(TapeBlocks& blocks) {
  const TapeHeader* announced = nullptr;
  for (TapeBlockEntry& block : blocks) {
    // A block that cannot be loaded is passed over and does not use up the announcement.
    if (!IsLoadable(block)) continue;
    if (!block.header && announced && IsUntouched(block.parameters) &&
        block.length <= announced->data_length) {
      block.parameters.exp = kScreenSize;
    }
    // An announcement holds for the next loadable block only. The pointer stays valid because the
    // loop adds no blocks.
    announced = block.header && CoversScreen(*block.header) ? &*block.header : nullptr;
  }
}

std::optional<SpectrumRam> LoadBlockScreen(const Dos& dos, std::string_view name,
                                           const TapeBlockEntry& block, BlockParameters parameters,
                                           LoadBuffer& buffer) {
  if (parameters.adr != 0 && parameters.adr < kRamStart) return std::nullopt;
  const std::optional<DosFile> file = dos.Open(name);
  if (!file) return std::nullopt;

  const int destination = parameters.adr != 0 ? parameters.adr - kRamStart : 0;
  // Cuts off what would run past the end of the RAM: with adr 65000 only 536 bytes fit.
  const int length = std::min<int>(block.length, kRamSize - destination);
  const int skip = std::min<int>(parameters.skp, length);
  const int count =
      parameters.exp != 0 ? std::min<int>(length - skip, parameters.exp) : length - skip;

  const auto ram = std::span(buffer.file_area).first<kRamSize>();
  std::ranges::fill(ram, std::uint8_t{0});
  std::ranges::fill(ram.subspan(kBitmapSize, kAttributesSize), kBlackOnWhite);
  if (!file->ReadAllAt(block.data_offset + skip, ram.subspan(destination, count))) {
    return std::nullopt;
  }
  return ram;
}

}  // namespace mor
