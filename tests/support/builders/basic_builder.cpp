/*
 * Builds BASIC lines and variables byte by byte, as they lie in the memory of a Spectrum. The
 * variable functions begin with a byte that holds the kind in its top three bits and the letter in
 * the lower five. Numbers all pass through FiveByteNumber.
 */
#include "support/builders/basic_builder.h"

#include <cmath>
#include <stdexcept>

#include "framework/memory/byte_writer.h"
#include "framework/zx/keywords.h"

namespace mor {
namespace {

ByteWriter Variable(std::uint8_t kind_bits, char letter) {
  ByteWriter out;
  out.Byte(kind_bits << 5 | (letter & 0x1F));
  return out;
}

Bytes Array(ByteWriter out, const std::vector<int>& dimensions, ByteView elements) {
  // The length counts what follows it: for 2 by 2 numbers 1 + 2 * 2 + 4 * 5 = 25.
  out.Word(1 + 2 * dimensions.size() + elements.size()).Byte(dimensions.size());
  for (const int size : dimensions) out.Word(size);
  return out.Append(elements).Finish();
}

}  // namespace

Bytes Joined(std::initializer_list<Bytes> parts) {
  ByteWriter out;
  for (const Bytes& part : parts) out.Append(part);
  return out.Finish();
}

Bytes FiveByteNumber(double value) {
  ByteWriter out;
  if (value == std::trunc(value) && std::abs(value) <= 65535) {
    return out.Byte(0).Byte(value < 0 ? 0xFF : 0).Word(static_cast<int>(value)).Byte(0).Finish();
  }
  int exponent = 0;
  auto mantissa =
      static_cast<std::uint32_t>(std::ldexp(std::frexp(std::abs(value), &exponent), 32));
  // The top bit of the mantissa is always set, so it can serve as the sign and is cleared for
  // positive values. 1.5 is 0.75 * 2, which gives 81 40 00 00 00.
  if (value > 0) mantissa &= 0x7FFFFFFF;
  out.Byte(exponent + 128);
  for (int shift = 24; shift >= 0; shift -= 8) out.Byte(mantissa >> shift);
  return out.Finish();
}

std::string Keyword(std::string_view name) {
  for (int code = kSpectrumToken; code <= 255; ++code) {
    const std::string text = SpectrumCharText(code, KeywordSet::k128);
    // The text of a keyword may end in a blank, which callers can leave out.
    if (text == name || text == std::string(name) + " ") return {static_cast<char>(code)};
  }
  throw std::invalid_argument("no keyword: " + std::string(name));
}

std::string Literal(int value) {
  // The digits are for the listing, while the machine calculates with the number hidden behind
  // code 0E.
  return std::to_string(value) + '\x0E' + std::string(AsText(FiveByteNumber(value)));
}

Bytes BasicLine(std::uint16_t number, std::string_view codes) {
  ByteWriter out;
  out.Byte(number >> 8).Byte(number & 0xFF).Word(codes.size() + 1);
  return out.Text(codes).Byte('\r').Finish();
}

Bytes NumberVariable(std::string_view name, double value) {
  Bytes item = Variable(name.size() == 1 ? 0b011 : 0b101, name[0]).Text(name.substr(1)).Finish();
  // Bit 7 marks the last letter of a long name: "x1" becomes B8 B1. The name must not be empty.
  if (name.size() > 1) item.back() |= 0x80;
  return Joined({item, FiveByteNumber(value)});
}

Bytes StringVariable(char letter, std::string_view text) {
  return Variable(0b010, letter).Word(text.size()).Text(text).Finish();
}

Bytes NumberArray(char letter, const std::vector<int>& dimensions,
                  const std::vector<double>& values) {
  ByteWriter elements;
  for (const double value : values) elements.Append(FiveByteNumber(value));
  return Array(Variable(0b100, letter), dimensions, elements.Finish());
}

Bytes CharacterArray(char letter, const std::vector<int>& dimensions, std::string_view characters) {
  return Array(Variable(0b110, letter), dimensions, AsBytes(characters));
}

Bytes ForVariable(char letter, const ForLoop& loop) {
  ByteWriter out = Variable(0b111, letter);
  for (const double value : {loop.value, loop.limit, loop.step}) out.Append(FiveByteNumber(value));
  return out.Word(loop.line).Byte(loop.statement).Finish();
}

}  // namespace mor
