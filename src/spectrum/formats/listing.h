#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/memory/byte_reader.h"
#include "framework/zx/keywords.h"

namespace mor {

// The pieces that a listing is written in.
struct LineNumber {
  std::uint16_t number;
};
struct FixedText {  // The lister's own words and numbers.
  std::string text;
};
struct SpectrumText {  // One character or keyword of the file.
  std::string text;
};
struct ColourCode {
  std::uint8_t code;  // kInkCode to kInverseCode.
  std::uint8_t value;
};
struct CursorBack {};

using ListingPiece = std::variant<LineNumber, FixedText, SpectrumText, ColourCode, CursorBack>;
using ListingPieces = std::vector<ListingPiece>;

// A BASIC line or a variable. A malformed one has the pieces before the fault, and no `next`.
struct ListingItem {
  ListingPieces pieces;
  std::optional<int> next;  // The address behind it.
};

// A reader at an address of `memory`, which starts at 16384 and may be shorter than the RAM. It
// fails on any step past the end of the memory or past the address 65535.
ByteReader ReaderAtAddress(ByteView memory, int address);
// Nothing once the reader has failed.
std::optional<int> AddressOf(const ByteReader& in);

// Counts a length down; false when less than `amount` is left.
bool ConsumeCount(int& count, int amount);

// Turns a run of codes into text, with a blank before the keywords that need one.
class CodeSpeller {
 public:
  explicit CodeSpeller(KeywordSet keywords) : keywords_(keywords) {}

  SpectrumText Spell(std::uint8_t code);

 private:
  KeywordSet keywords_;
  bool after_blank_ = false;
};

}  // namespace mor
