/*
 * Keeps a file's settings packed in the header bytes of its catalogue record: a machine byte, four
 * words for the selected tape block and its parameters, then single bits for the other options.
 * The bit options go through BitsOf, which tells GetOption and PutOption where each one lies.
 * Changes by ChangeOption and the block setters mark the set as modified; values taken from the
 * file itself do not.
 */
#include "spectrum/formats/option_set.h"

#include "framework/memory/bits.h"
#include "framework/memory/byte_reader.h"

namespace mor {
namespace {

// These offsets and the bit positions in BitsOf are the stored format, so moving one would change
// the meaning of existing records.
constexpr std::size_t kMachineOffset = 0;
constexpr std::size_t kSelectedBlockOffset = 1;
constexpr std::size_t kSkpOffset = 3;
constexpr std::size_t kAdrOffset = 5;
constexpr std::size_t kExpOffset = 7;
constexpr std::size_t kOptionBitsOffset = 9;

constexpr std::uint8_t kMachine128k = 1;

// Where an option lies among the option bits, its lowest bit first. Those whose default is "Yes"
// or white are stored inverted, so that a header of zeros holds the defaults.
struct OptionBits {
  int first = 0;
  int count = 0;
  bool inverted = false;
};

OptionBits BitsOf(Option option) {
  switch (option) {
    case Option::kColourCodes: return {.first = 0, .count = 1, .inverted = true};
    case Option::kCursorCodes: return {.first = 1, .count = 1, .inverted = true};
    case Option::kSystemColour: return {.first = 2, .count = 1, .inverted = true};
    case Option::kFirstBlock: return {.first = 3, .count = 1};
    case Option::kSnapshotUdgs: return {.first = 4, .count = 1, .inverted = true};
    case Option::kListingInk: return {.first = 5, .count = 3};
    // White paper is 7, so the inverted bits are stored as 000 and a zero header reads back as 7.
    case Option::kListingPaper: return {.first = 8, .count = 3, .inverted = true};
    // The machine has a byte of its own; the empty result makes the bit loops do nothing.
    case Option::kMachine: break;
  }
  return {};
}

// Keeps only as many bits of the value as the option has, which makes stepping wrap around.
void PutOption(OptionSet& set, Option option, unsigned value) {
  const OptionBits bits = BitsOf(option);
  const MutableBytes stored = std::span(set.header).subspan(kOptionBitsOffset);
  for (int bit = 0; bit < bits.count; ++bit) {
    // Stepping ink 7 up gives 8, whose low three bits are 0. Stepping 0 down gives -1, whose low
    // three bits are 7. For a single bit both directions toggle. `modified` is left to the caller.
    PutBit(stored, bits.first + bit, ((value >> bit & 1) != 0) != bits.inverted);
  }
}

void PutWord(OptionSet& set, std::size_t offset, std::uint16_t value) {
  // Low byte first, the order in which WordAt reads it back.
  set.header[offset] = value & 0xFF;
  set.header[offset + 1] = value >> 8;
  set.modified = true;
}

}  // namespace

int GetOption(const OptionSet& set, Option option) {
  // The raw byte, whereas OptionMachine takes every value other than 1 as 48k.
  if (option == Option::kMachine) return set.header[kMachineOffset];

  const OptionBits bits = BitsOf(option);
  const ByteView stored = std::span(set.header).subspan(kOptionBitsOffset);
  int value = 0;
  for (int bit = 0; bit < bits.count; ++bit) {
    if (TestBit(stored, bits.first + bit) != bits.inverted) value |= 1 << bit;
  }
  return value;
}

void ChangeOption(OptionSet& set, Option option, bool up) {
  if (option == Option::kMachine) {
    set.header[kMachineOffset] = set.header[kMachineOffset] == kMachine128k ? 0 : kMachine128k;
  } else {
    PutOption(set, option, GetOption(set, option) + (up ? 1 : -1));
  }
  set.modified = true;
}

KeywordSet OptionMachine(const OptionSet& set) {
  return set.header[kMachineOffset] == kMachine128k ? KeywordSet::k128 : KeywordSet::k48;
}

Attribute OptionListingColours(const OptionSet& set) {
  return {.ink = static_cast<Colour>(GetOption(set, Option::kListingInk)),
          .paper = static_cast<Colour>(GetOption(set, Option::kListingPaper))};
}

int OptionSelectedBlock(const OptionSet& set) { return WordAt(set.header, kSelectedBlockOffset); }

BlockParameters GetSelectedBlockParameters(const OptionSet& set) {
  return {.adr = WordAt(set.header, kAdrOffset),
          .skp = WordAt(set.header, kSkpOffset),
          .exp = WordAt(set.header, kExpOffset)};
}

void SelectTapeBlock(OptionSet& set, int block, BlockParameters parameters) {
  // Each PutWord marks the set as modified, even when the block and its parameters stay the same.
  PutWord(set, kSelectedBlockOffset, block);
  PutWord(set, kAdrOffset, parameters.adr);
  PutWord(set, kSkpOffset, parameters.skp);
  PutWord(set, kExpOffset, parameters.exp);
}

void SetSelectedAdr(OptionSet& set, int block, std::uint16_t value) {
  // The header holds the parameters of one block only, so an edit to another block must not
  // overwrite them.
  if (block == OptionSelectedBlock(set)) PutWord(set, kAdrOffset, value);
}

void SetSelectedSkp(OptionSet& set, int block, std::uint16_t value) {
  if (block == OptionSelectedBlock(set)) PutWord(set, kSkpOffset, value);
}

void SetSelectedExp(OptionSet& set, int block, std::uint16_t value) {
  if (block == OptionSelectedBlock(set)) PutWord(set, kExpOffset, value);
}

void SetMachineFromHardware(OptionSet& set, Z80HardwareKind hardware) {
  // Only ever switches to 128k; for other hardware the present choice stays. Writing the byte
  // directly leaves `modified` alone.
  if (Is128k(hardware)) set.header[kMachineOffset] = kMachine128k;
}

void SetFirstBlockOption(OptionSet& set, bool is_bytes) {
  // Uses PutOption rather than ChangeOption, which would mark the set as modified.
  PutOption(set, Option::kFirstBlock, is_bytes);
}

void SetOptionSet(OptionSet& set, const OptionSetHeader& header, std::string_view text) {
  // `modified` is not named here and so returns to false: a newly loaded set has no changes to
  // store.
  set = {.header = header, .text = std::string(text)};
}

}  // namespace mor
