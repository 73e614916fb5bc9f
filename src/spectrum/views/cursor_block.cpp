/*
 * Shows, dumps and lists the tape block under the cursor, and changes its loading parameters. The
 * functions look the block up anew on each call and give up quietly if it is missing or
 * unsuitable. Contents are read from the tape file through the list's shared load buffer: screens
 * with the block's own parameters, data for dumps and listings always to the start of the RAM. The
 * range functions give the limits for a parameter, and the setters store a new value in both the
 * option set and the block list.
 */
#include "spectrum/views/cursor_block.h"

#include <algorithm>

#include "framework/zx/screen_drawing.h"
#include "spectrum/formats/tape_screens.h"
#include "spectrum/views/basic_lister.h"
#include "spectrum/views/memory_dump.h"

namespace mor {
namespace {

const TapeBlockEntry* CursorBlock(const TapeBlockList& list) {
  return TapeBlockAt(list, TapeCurrentBlock(list));
}

const TapeBlockEntry* CursorDataBlock(const TapeBlockList& list) {
  const TapeBlockEntry* block = CursorBlock(list);
  return block && IsDataBlock(*block) ? block : nullptr;
}

std::optional<SpectrumScreen> LoadCursorScreen(TapeBlockList& list) {
  const TapeBlockEntry* block = CursorBlock(list);
  if (!block || !MakesScreen(*block)) return std::nullopt;
  const std::optional<SpectrumRam> ram =
      LoadBlockScreen(list.dos, list.file_name, *block, block->parameters, list.load_buffer);
  if (!ram) return std::nullopt;
  // The screen occupies the start of the RAM, so the first bytes are all that is needed.
  return ram->first<kScreenSize>();
}

// Loads a block to the start of the RAM, whatever its ADR; as many bytes as the block has.
std::optional<ByteView> LoadData(TapeBlockList& list, const TapeBlockEntry& block) {
  const BlockParameters at_start{.skp = block.parameters.skp, .exp = block.parameters.exp};
  const std::optional<SpectrumRam> ram =
      LoadBlockScreen(list.dos, list.file_name, block, at_start, list.load_buffer);
  if (!ram) return std::nullopt;
  // The RAM area is larger than most blocks; cutting it to the block's length keeps unrelated
  // bytes out. A block longer than the RAM is cut to the RAM's size.
  return ram->first(std::min<std::size_t>(block.length, ram->size()));
}

bool IsProgramHeader(const TapeBlockEntry* block) {
  return block && IsLoadable(*block) && block->header &&
         block->header->type == HeaderType::kProgram;
}

// The member pointer lets the three setters share this. The whole set is read, changed in one
// member and written back, so the other two parameters survive.
void SetCursorParameter(TapeBlockList& list, std::uint16_t BlockParameters::*parameter,
                        std::uint16_t value) {
  BlockParameters parameters = GetBlockParameters(list, TapeCurrentBlock(list));
  parameters.*parameter = value;
  SetBlockParameters(list, TapeCurrentBlock(list), parameters);
  RedrawTapeBlockList(list);
}

}  // namespace

bool ShowCurrentBlockScreen(TapeBlockList& list, int window, PictureSize size) {
  const std::optional<SpectrumScreen> screen = LoadCursorScreen(list);
  if (screen) ShowPicture(list.desk, window, {*screen}, size);
  return screen.has_value();
}

bool DrawCurrentBlockThumbnail(TapeBlockList& list, Point corner) {
  const std::optional<SpectrumScreen> screen = LoadCursorScreen(list);
  if (screen) DrawScreenScaled(list.desk.terminal().graphics, *screen, corner);
  return screen.has_value();
}

void DumpCurrentBlock(TapeBlockList& list, int window, KeywordSet keywords) {
  const TapeBlockEntry* block = CursorBlock(list);
  if (!block || !IsLoadable(*block)) return;
  if (const std::optional<ByteView> data = LoadData(list, *block)) {
    // The data lies at the start of the RAM whatever its ADR, so the ADR is passed on separately.
    MemoryDump(list.desk, window, *data, keywords, block->parameters.adr);
  }
}

void ListCurrentBlockBasic(TapeBlockList& list, int window, BasicPart part,
                           const BasicLineOptions& options) {
  const TapeBlockEntry* before = TapeBlockAt(list, TapeCurrentBlock(list) - 1);
  const TapeBlockEntry* block = CursorDataBlock(list);
  // The header's program length counts from the first byte of the block. A changed SKP or EXP
  // would shift or shorten the data, so listing needs default parameters.
  if (!IsProgramHeader(before) || !block || block->parameters != BlockParameters{}) return;
  const std::optional<ByteView> data = LoadData(list, *block);
  if (!data) return;

  const int end = kRamStart + std::ssize(*data);
  // With 500 bytes and a program length of 300, the program runs from 16384 to 16684 and the
  // variables up to 16883. A program length beyond the data is cut to its end, which leaves the
  // range of variables empty.
  const int variables = std::min(kRamStart + before->header->parameter2, end);
  if (part == BasicPart::kProgram) {
    ListBasicLines(list.desk, window, {*data, kRamStart, variables}, options);
  } else {
    // The last byte may be the mark that ends the variables.
    ListVariables(list.desk, window, {*data, variables, end - 1}, options.keywords);
  }
}

std::optional<ParameterRange> AdrRange(const TapeBlockList& list) {
  const TapeBlockEntry* block = CursorDataBlock(list);
  if (!block) return std::nullopt;
  // Bound by position, so this depends on the order of the members in BlockParameters.
  const auto [adr, skp, exp] = block->parameters;
  // An EXP other than 0 sets the size loaded; otherwise it is what SKP leaves. A block of 6912
  // bytes without either can start at 58624 at the latest, so that it still ends within the RAM.
  const int size = exp != 0 ? exp : block->length - skp;
  return ParameterRange{.current = adr,
                        .minimum = kRamStart,
                        .maximum = static_cast<std::uint16_t>(kRamStart + kRamSize - size),
                        .zero_allowed = true};
}

std::optional<ParameterRange> SkpRange(const TapeBlockList& list) {
  const TapeBlockEntry* block = CursorDataBlock(list);
  if (!block) return std::nullopt;
  return ParameterRange{.current = block->parameters.skp, .maximum = block->length};
}

std::optional<ParameterRange> ExpRange(const TapeBlockList& list) {
  const TapeBlockEntry* block = CursorDataBlock(list);
  if (!block) return std::nullopt;
  return ParameterRange{.current = block->parameters.exp, .maximum = kRamSize};
}

void SetBlockAdr(TapeBlockList& list, std::uint16_t value) {
  // The option set is updated first, so that it already agrees with the list when
  // SetCursorParameter redraws. The value is stored as given; AdrRange tells which ones to offer.
  SetSelectedAdr(list.option_set, TapeCurrentBlock(list), value);
  SetCursorParameter(list, &BlockParameters::adr, value);
}

void SetBlockSkp(TapeBlockList& list, std::uint16_t value) {
  SetSelectedSkp(list.option_set, TapeCurrentBlock(list), value);
  SetCursorParameter(list, &BlockParameters::skp, value);
}

void SetBlockExp(TapeBlockList& list, std::uint16_t value) {
  SetSelectedExp(list.option_set, TapeCurrentBlock(list), value);
  SetCursorParameter(list, &BlockParameters::exp, value);
}

}  // namespace mor
