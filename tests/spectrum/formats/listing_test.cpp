/*
 * Checks how bytes in Spectrum memory become listing text: BASIC lines, variables, five-byte
 * numbers and system variables. Builders make well-formed bytes, and the tests then cut or patch
 * them to see how far a decoder gets. TextOf turns a decoded item into a string in which {bad}
 * marks where decoding gave up, after whatever could still be read. The next address of an item is
 * checked too, since a listing walks from item to item by it.
 */
#include <gtest/gtest.h>

#include "framework/zx/spectrum_ram.h"
#include "spectrum/disk_fixture.h"
#include "spectrum/formats/basic_line.h"
#include "spectrum/formats/basic_variable.h"
#include "spectrum/formats/five_byte_number.h"
#include "spectrum/formats/system_variables.h"
#include "spectrum/listing_text.h"
#include "support/builders/basic_builder.h"
#include "support/builders/machine_builder.h"

namespace mor {
namespace {

// Keywords bring their own blanks, but two in a row share one: THEN and GO TO give " THEN GO TO ".
// A colour code is spelled out only with an operand that is accepted; otherwise it stays as it is,
// and the byte behind it is read on its own, as the 8 after 0x10 is. The number marker 0x0E needs
// five bytes behind it.
TEST(BasicLines, AreSpelledOut) {
  const std::string print = Keyword("PRINT");
  const struct {
    std::string codes;
    const char* text;
    BasicLineOptions options;
  } cases[] = {
      {print + "\"A\"", "300 PRINT \"A\""},
      {"a" + Keyword("<=") + "b" + Keyword("OR") + Keyword("NOT") + "c", "300a<=b OR NOT c"},
      {Keyword("THEN") + Keyword("GO TO") + Literal(10) + ":", "300 THEN GO TO 10:"},
      {Literal(13), "30013"},
      {"\xA3", "300\xA3"},
      {"\xA3", "300SPECTRUM ", {.keywords = KeywordSet::k128}},
      {"\x10\x02z\x14\x01", "300{16 2}z{20 1}"},
      {"\x10\x08\x12\x02", "300\x10{<}\x12\x02"},
      {"\x10\x02z\x11", "300\x10\x02z\x11", {.colour_codes = false}},
      {"x\x08\x09y", "300x{<}y"},
      {"x\x08\x09y", "300x\x08\x09y", {.cursor_codes = false}},
      {"1\x0E....", "3001{bad}"},
      {"1\x0E", "3001{bad}"},
      {"1\x10", "3001\x10"},
  };
  for (const auto& c : cases) {
    const Bytes line = BasicLine(300, c.codes);
    // The line stands there twice, so that decoding has to stop by itself at the end of the first.
    const ListingItem item = DecodeBasicLine(Joined({line, line}), kRamStart, c.options);
    EXPECT_EQ(TextOf(item), c.text);
    // A malformed line may have no next address; value_or then makes the comparison pass, and only
    // the text counts.
    EXPECT_EQ(item.next.value_or(kRamStart + line.size()), kRamStart + line.size()) << c.text;
  }
}

TEST(BasicLines, AreMalformedWhenAColourCodeTakesTheirFinalByte) {
  // Offset 2 holds the low byte of the length. It should be 4, for three codes and the end of
  // line; with 3 the last byte of the line is the operand of 0x10.
  const Bytes line = Patched(BasicLine(1, "a\x10\x02"), 2, {3});
  EXPECT_EQ(TextOf(DecodeBasicLine(line, kRamStart, {})), "1a{bad}");
}

TEST(BasicLines, EndWithTheMemory) {
  const Bytes line = BasicLine(1, "abc");
  EXPECT_EQ(TextOf(DecodeBasicLine(line, kRamStart, {})), "1abc");
  // Number and length take four bytes, so 6 leave two letters, and 3 not even a whole length.
  EXPECT_EQ(TextOf(DecodeBasicLine(Resized(line, 6), kRamStart, {})), "1ab{bad}");
  EXPECT_EQ(TextOf(DecodeBasicLine(Resized(line, 3), kRamStart, {})), "{bad}");
  EXPECT_EQ(TextOf(DecodeBasicLine(line, kRamStart - 1, {})), "{bad}");

  const Bytes ram = Patched(Bytes(kRamSize), kRamSize - line.size(), line);
  // The text is complete, but the line ends at 65536, which is no address any more. The same bytes
  // at the start of memory are fine, even with nothing behind them.
  EXPECT_EQ(TextOf(DecodeBasicLine(ram, 65536 - line.size(), {})), "1abc{bad}");
}

TEST(Variables, AreListedByKind) {
  // The length at offset 1 is 35: one byte for the number of dimensions, four for their sizes and
  // 30 for six numbers. Patched to 36 it leaves a byte over, to 34 it cuts the sixth number.
  const Bytes numbers = NumberArray('b', {2, 3}, {1, 2, 3, 4, 5, 6});
  // Here the length is 1 + 4 + 6 = 11, and 10 loses the final f.
  const Bytes characters = CharacterArray('c', {2, 3}, "abcdef");
  const std::pair<Bytes, const char*> cases[] = {
      {NumberVariable("a", -2), "VAR a=-2"},
      {NumberVariable("abC", 0.25), "VAR abC=0.25"},
      {NumberVariable("x1", 5), "VAR x1=5"},
      {StringVariable('z', "HI" + Keyword("STOP")), "VAR z$=\"HI STOP \""},
      {numbers, "ARY b(2,3)=1,2,3,4,5,6 "},
      {characters, "ARY c$(2,3)=\"abc\",\"def\""},
      {ForVariable('i', {.line = 20, .statement = 2}), "VAR i=1 (TO 10 STEP 1 IN LINE 20:2)"},

      {{0x80}, "{bad}"},
      {{0x21, 0, 0, 0, 0, 0}, "{bad}"},
      {{0x7B, 0, 0, 0, 0, 0}, "{bad}"},
      {{0x61, 0, 1, 5, 0, 0}, "VAR a={bad}"},
      {NumberVariable("a-b", 5), "VAR a{bad}"},
      {Resized(StringVariable('a', "abc"), 5), "VAR a$=\"ab{bad}"},
      {Resized(ForVariable('i', {}), 17), "VAR i=1 (TO 10 STEP 1 IN LINE {bad}"},
      {Patched(numbers, 1, {36}), "ARY b(2,3)=1,2,3,4,5,6 {bad}"},
      {Patched(numbers, 1, {34}), "ARY b(2,3)=1,2,3,4,5,{bad}"},
      {Patched(characters, 1, {10}), "ARY c$(2,3)=\"abc\",\"de{bad}"},
      {CharacterArray('c', {2, 0}, ""), "ARY c$(2,0)=\"{bad}"},
      {CharacterArray('c', {}, "a"), "ARY c$(=\"{bad}"},
  };
  for (const auto& [bytes, text] : cases) {
    const ListingItem item = DecodeVariable(bytes, kRamStart, KeywordSet::k48);
    EXPECT_EQ(TextOf(item), text);
    EXPECT_EQ(item.next.value_or(kRamStart + bytes.size()), kRamStart + bytes.size()) << text;
  }
}

// A first byte of 0 marks an integer: a sign byte, then two bytes with the low one first, so FF FE
// FF is 65534 - 65536 = -2. Otherwise the first byte is the exponent plus 128, and the top bit of
// the next is the sign in place of a leading 1 that is implied.
TEST(FiveByteNumbers, HaveTwoForms) {
  const std::pair<Bytes, std::optional<std::string>> cases[] = {
      {{0x00, 0xFF, 0xFE, 0xFF, 0x00}, "-2"},
      {{0x00, 0x00, 0xFF, 0xFF, 0x00}, "65535"},
      {{0x00, 0x01, 0x05, 0x00, 0x00}, std::nullopt},
      {{0x00, 0x00, 0x05, 0x00, 0x01}, std::nullopt},
      {{0x81, 0x80, 0x00, 0x00, 0x00}, "-1"},
      {{0x82, 0x49, 0x0F, 0xDA, 0xA2}, "3.1415926535"},
      {{0x94, 0x74, 0x24, 0x08, 0x00}, "1000000.5"},
      {{0x01, 0x00, 0x00, 0x00, 0x00}, "0"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FiveByteNumberText(bytes), text);

  // Exponents of 128 + 99 and 128 - 99 are the last to be believed.
  EXPECT_EQ(FiveByteToReal(Bytes{227, 0x00, 0, 0, 0}), Real(0x1p98));
  // The bytes alone would mean -2^99. Too large an exponent gives 1E30 with the sign kept, and too
  // small a one gives zero.
  EXPECT_EQ(FiveByteToReal(Bytes{228, 0x80, 0, 0, 0}), Real(-1E30));
  EXPECT_EQ(FiveByteToReal(Bytes{29, 0x00, 0, 0, 0}), Real(0x1p-100));
  EXPECT_EQ(FiveByteToReal(Bytes{28, 0x00, 0, 0, 0}), Real());
}

TEST(SystemVariables, AreShownByTheirKinds) {
  const struct {
    int n;
    Bytes bytes;
    const char* line;
  } cases[] = {
      {1, {0, 255, 13, 5, 0, 0, 32, 3}, "23552  8 KSTATE  = 0, 255, 13, 5, 0, 0, 32, 3"},
      {2, {4}, "23560  1 LAST K  = <true video>"},
      {2, {15}, "23560  1 LAST K  = <graphics>"},
      {2, {32}, "23560  1 LAST K  = <space>"},
      {2, {255}, "23560  1 LAST K  = <COPY >"},
      {7, {'a', 'b'}, "23566  2 TVDATA  = \"a\", \"b\""},
      {13, {0x2A}, "23611  1 FLAGS   = BIN 00101010"},
      {28, {0xCB, 0x5C}, "23635  2 PROG    = 23755"},
      {49, {1, 2, 3}, "23672  3 FRAMES  = TIME:197121"},
      {51, {10, 20}, "23677  2 COORDS  = POINT (10,20)"},
      {54, {9}, "23681  1        "},
      {58, {33, 24}, "23688  2 S POSN  = AT 24,33"},
      {66, FiveByteNumber(-1.5), "23698 30 MEMBOT  = -1.5, 0, 0, 0, 0, 0"},
      {69, {0xFF, 0xFF}, "23732  2 P-RAMT  = 65535"},
  };
  for (const auto& c : cases) {
    MachineState machine;
    // Only the bytes under test are set. FRAMES adds up from the low byte, 1 + 2 * 256 + 3 * 65536
    // = 197121, and S POSN shows its second byte first.
    Poke(machine, SysVarAddress(c.n), c.bytes);
    EXPECT_EQ(SysVarLine(SpectrumRam(machine.ram), c.n, KeywordSet::k48), c.line);
  }
}

}  // namespace
}  // namespace mor
