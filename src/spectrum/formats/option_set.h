#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/zx/keywords.h"
#include "framework/zx/spectrum_screen.h"
#include "spectrum/formats/block_parameters.h"
#include "spectrum/formats/z80_header.h"

namespace mor {

// The settings of a file as its catalogue record stores them. All zero are the defaults.
inline constexpr std::size_t kOptionSetHeaderSize = 27;
using OptionSetHeader = std::array<std::uint8_t, kOptionSetHeaderSize>;

// The settings of the loaded file.
struct OptionSet {
  OptionSetHeader header{};
  bool modified = false;  // By the user, since the catalogue last loaded or stored the set.
  std::string text;       // The special data that the file's record links to.
};

enum class Option {
  kFirstBlock,    // 0 Program, 1 Bytes.
  kMachine,       // 0 48k, 1 128k.
  kCursorCodes,   // 1: listings obey the cursor codes.
  kColourCodes,   // 1: listings obey the colour codes.
  kSystemColour,  // 1: a snapshot's listing starts in the colours of its ATTR P.
  kSnapshotUdgs,  // 1: listings show the snapshot's user-defined graphics.
  kListingInk,    // 0 to 7.
  kListingPaper,  // 0 to 7.
};

int GetOption(const OptionSet& set, Option option);
// Steps a colour up or down, and toggles any other option.
void ChangeOption(OptionSet& set, Option option, bool up);

KeywordSet OptionMachine(const OptionSet& set);
Attribute OptionListingColours(const OptionSet& set);

// The start block of a tape; 0 when none is selected.
int OptionSelectedBlock(const OptionSet& set);
BlockParameters GetSelectedBlockParameters(const OptionSet& set);
void SelectTapeBlock(OptionSet& set, int block, BlockParameters parameters);
// These do nothing unless `block` is the selected one.
void SetSelectedAdr(OptionSet& set, int block, std::uint16_t value);
void SetSelectedSkp(OptionSet& set, int block, std::uint16_t value);
void SetSelectedExp(OptionSet& set, int block, std::uint16_t value);

// What a file says about itself does not count as a modification.
void SetMachineFromHardware(OptionSet& set, Z80HardwareKind hardware);
void SetFirstBlockOption(OptionSet& set, bool is_bytes);

inline bool OptionSetModified(const OptionSet& set) { return set.modified; }
inline void ClearOptionSetModified(OptionSet& set) { set.modified = false; }
inline const OptionSetHeader& GetOptionHeader(const OptionSet& set) { return set.header; }
inline const std::string& GetOptionText(const OptionSet& set) { return set.text; }
void SetOptionSet(OptionSet& set, const OptionSetHeader& header, std::string_view text);

}  // namespace mor
