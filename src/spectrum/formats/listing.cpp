/*
 * Shared steps for the listers: placing a reader at a Spectrum address, turning its position back
 * into an address, counting lengths down and spelling codes.
 */
#include "spectrum/formats/listing.h"

#include <algorithm>

#include "framework/zx/spectrum_ram.h"

namespace mor {

ByteReader ReaderAtAddress(ByteView memory, int address) {
  // The last byte of the RAM is left out, so the address behind an item is at most 65535.
  const ByteView reachable = memory.first(std::min<std::size_t>(memory.size(), kRamSize - 1));
  return ByteReader(reachable, address >= kRamStart ? address - kRamStart : kRamSize);
}

std::optional<int> AddressOf(const ByteReader& in) {
  if (!in.Ok()) return std::nullopt;
  return kRamStart + in.Position();
}

bool ConsumeCount(int& count, int amount) {
  // The count is lowered even on failure and may go negative, so callers stop at the first false.
  count -= amount;
  return count >= 0;
}

SpectrumText CodeSpeller::Spell(std::uint8_t code) {
  std::string text = SpectrumCharText(code, keywords_);
  if (TakesLeadingBlank(code) && !after_blank_) text.insert(0, 1, ' ');
  // Remembers the end of this text for the next call, so two adjoining keywords do not get two
  // blanks between them.
  after_blank_ = text.ends_with(' ');
  return {std::move(text)};
}

}  // namespace mor
