/*
 * Writes one line of text about a tape block: a block with a decoded header shows the header's
 * name and numbers, others their length and the load parameters that are not zero. The line is cut
 * to its greatest length only when it is complete.
 */
#include "spectrum/formats/tape_block_text.h"

#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "spectrum/formats/tape_screens.h"

namespace mor {
namespace {

constexpr int kMaxLine = 80;
constexpr char kDamageMark = '\x89';  // A chequered block graphic.

std::string HeaderLine(const TapeHeader& header, KeywordSet keywords) {
  std::string file = "\"";
  for (const char code : header.name) file += SpectrumCharText(CodeOf(code), keywords);
  file += "\" LEN=" + WordToText(header.data_length);

  switch (header.type) {
    case HeaderType::kProgram:
      return "PROGR " + file + " LINE=" + WordToText(header.parameter1) +
             " PRG=" + WordToText(header.parameter2);
    case HeaderType::kNumberArray: return "DATA# " + file;
    case HeaderType::kCharacterArray: return "DATA$ " + file;
    case HeaderType::kBytes: return "BYTES " + file + " ADR=" + WordToText(header.parameter1);
  }
  // Reached when the type byte is none of the four, as the header keeps the byte unchecked: 7
  // gives UNKNOWN (7).
  return "UNKNOWN (" + IntToText(static_cast<int>(header.type)) + ") " + file;
}

std::string DataLine(const TapeBlockEntry& block) {
  // The first column marks a block that cannot be loaded, whether its parity is wrong or its form
  // is special.
  std::string line(1, IsLoadable(block) ? ' ' : kDamageMark);
  line += " Datablock (" + WordToText(block.length) + ")";
  const auto [adr, skp, exp] = block.parameters;
  if (adr != 0) line += " ADR=" + WordToText(adr);
  if (skp != 0) line += " SKP=" + WordToText(skp);
  if (exp != 0) line += " EXP=" + WordToText(exp);
  return line;
}

}  // namespace

std::string TapeBlockLine(const TapeBlockEntry& block, KeywordSet keywords) {
  return LeftPart(block.header ? HeaderLine(*block.header, keywords) : DataLine(block), kMaxLine);
}

}  // namespace mor
