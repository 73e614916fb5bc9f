/*
 * Collects the blocks of a tape and writes them in either of two file layouts. Program and Code
 * each add a header block and then its data through Block, which returns the tape so that calls
 * can be chained. The blocks hold neither length nor parity; both are worked out when a layout is
 * written.
 */
#include "support/builders/tape_builder.h"

#include <functional>
#include <numeric>
#include <string>
#include <utility>

#include "framework/memory/byte_writer.h"

namespace mor {

SavedBlock HeaderBlock(std::uint8_t type, std::string_view name, std::uint16_t length,
                       std::uint16_t parameter1, std::uint16_t parameter2) {
  // Pads a short name with blanks and cuts a long one, so the header data is always 17 bytes.
  std::string padded(name);
  padded.resize(10, ' ');
  ByteWriter out;
  out.Byte(type).Text(padded).Word(length).Word(parameter1).Word(parameter2);
  return {.data = out.Finish(), .flag = 0};
}

Tape& Tape::Block(SavedBlock block) {
  blocks.push_back(std::move(block));
  return *this;
}

Tape& Tape::Program(std::string_view name, ByteView program, ByteView variables,
                    std::uint16_t autostart) {
  const Bytes data = ByteWriter().Append(program).Append(variables).Finish();
  // The length covers program and variables together, and the second parameter tells where the
  // variables begin.
  return Block(HeaderBlock(0, name, data.size(), autostart, program.size())).Block({data});
}

Tape& Tape::Code(std::string_view name, ByteView bytes, std::uint16_t address) {
  return Block(HeaderBlock(3, name, bytes.size(), address, 32768))
      .Block({Bytes(bytes.begin(), bytes.end())});
}

Bytes Tape::Tap() const {
  ByteWriter out;
  for (const auto& [data, flag, damaged] : blocks) {
    // The parity starts from the flag, as it covers that byte too. Its complement differs in every
    // bit, so a damaged block can never pass.
    const std::uint8_t parity = std::accumulate(data.begin(), data.end(), flag, std::bit_xor());
    // The length counts flag and parity as well: 19 for a header.
    out.Word(data.size() + 2).Byte(flag).Append(data).Byte(damaged ? ~parity : parity);
  }
  return out.Finish();
}

Bytes Tape::Warajevo() const {
  constexpr std::uint32_t kFileHeadSize = 12;
  ByteWriter chain;
  std::uint32_t previous = 0;
  for (const auto& [data, flag, damaged] : blocks) {
    const std::uint32_t offset = kFileHeadSize + chain.Size();
    // Each block links back to the previous one and on to the next. The links and fields in front
    // of the data take 11 bytes, or 17 in the damaged form, so a header at 12 is followed by a
    // block at 12 + 11 + 17 = 40.
    chain.Long(previous).Long(offset + (damaged ? 17 : 11) + data.size());
    if (damaged) {
      // 0xFFFF stands where the size would be, and the real size follows the flag.
      chain.Word(0xFFFF).Byte(flag).Word(data.size()).Zeros(4);
    } else {
      chain.Word(data.size()).Byte(flag);
    }
    chain.Append(data);
    previous = offset;
  }
  ByteWriter out;
  return out.Long(kFileHeadSize).Long(previous).Long(0xFFFFFFFF).Append(chain.Finish()).Finish();
}

}  // namespace mor
