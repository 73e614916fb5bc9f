#include "spectrum/formats/basic_line.h"

#include "spectrum/formats/five_byte_number.h"

namespace mor {
namespace {

constexpr std::uint8_t kCursorLeftCode = 8;
constexpr std::uint8_t kCursorRightCode = 9;
constexpr std::uint8_t kHiddenNumberCode = 14;

// False when a code takes bytes that the line does not have. A colour code looks at the line's
// final byte too, but the usual 13 is no colour: machine code in a REM may well end like that.
bool DecodeCodes(ByteView codes, std::uint8_t final_byte, const BasicLineOptions& options,
                 ListingPieces& pieces) {
  CodeSpeller speller(options.keywords);
  ByteReader in(codes);
  while (in.Remaining() > 0) {
    const std::uint8_t code = in.Byte();
    if (code == kHiddenNumberCode) {
      in.Skip(kFiveByteNumberSize);
    } else if (IsColourCode(code) && options.colour_codes) {
      const std::uint8_t value = in.Remaining() > 0 ? codes[in.Position()] : final_byte;
      if (value > MaxColourArgument(code)) {
        pieces.emplace_back(speller.Spell(code));
      } else if (in.Remaining() > 0) {
        pieces.emplace_back(ColourCode{code, in.Byte()});
      } else {
        return false;
      }
    } else if (code == kCursorLeftCode && options.cursor_codes) {
      pieces.emplace_back(CursorBack{});
    } else if (code != kCursorRightCode || !options.cursor_codes) {
      pieces.emplace_back(speller.Spell(code));
    }
  }
  return in.Ok();
}

}  // namespace

ListingItem DecodeBasicLine(ByteView memory, int address, const BasicLineOptions& options) {
  ByteReader in = ReaderAtAddress(memory, address);
  const auto [high, low] = in.Array<2>();
  const std::size_t length = in.Word();  // With the byte that ends the line.
  if (!in.Ok()) return {};

  ListingItem line;
  line.pieces.emplace_back(LineNumber{static_cast<std::uint16_t>(high << 8 | low)});
  // Protected programs give their lines absurd lengths: list what there is.
  const ByteView codes = in.Take(std::min(length > 0 ? length - 1 : 0, in.Remaining()));
  const std::uint8_t final_byte = in.Byte();
  if (DecodeCodes(codes, final_byte, options, line.pieces)) line.next = AddressOf(in);
  return line;
}

}  // namespace mor
