/*
 * Describes the Spectrum's system variables in text. A table gives each one's name, size in bytes
 * and kind of value; the addresses are not stored but summed up from the sizes, so the table's
 * order fixes them. A line starts with address, size and name. Then a reader over the variable's
 * part of the RAM is emptied value by value, the kind deciding how many bytes one value takes and
 * how it is written.
 */
#include "spectrum/formats/system_variables.h"

#include <array>
#include <bitset>
#include <string_view>

#include "framework/memory/byte_reader.h"
#include "framework/text/fields.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "spectrum/formats/five_byte_number.h"

namespace mor {
namespace {

constexpr int kFirstAddress = 0x5C00;

// What a variable holds one or more of.
enum ValueKind {
  kUnused,
  kByte,
  kWord,
  kBits,
  kPoint,
  kPosition,
  kNumber,
  kTime,
  kKey,
  kCharacter
};

// The size is in bytes and must be a whole multiple of what one value of the kind takes, since
// values are read until the bytes run out.
struct SysVar {
  std::string_view name;
  int size;
  ValueKind kind;
};

// A wrong size or a changed order would shift the address of each later entry. MEMBOT's 30 bytes
// hold six five-byte numbers; the entries without a name only keep the later addresses right.
constexpr std::array<SysVar, kSysVarCount> SysVarTable{{
    {"KSTATE", 8, kByte},      {"LAST K", 1, kKey},      {"REPDEL", 1, kByte},
    {"REPPER", 1, kByte},      {"DEFADD", 2, kWord},     {"K DATA", 1, kCharacter},
    {"TVDATA", 2, kCharacter}, {"STRMS", 38, kWord},     {"CHARS", 2, kWord},
    {"RASP", 1, kByte},        {"PIP", 1, kByte},        {"ERR NR", 1, kByte},
    {"FLAGS", 1, kBits},       {"TV FLAG", 1, kBits},    {"ERR SP", 2, kWord},
    {"LIST SP", 2, kWord},     {"MODE", 1, kByte},       {"NEWPPC", 2, kWord},
    {"NSPPC", 1, kByte},       {"PPC", 2, kWord},        {"SUBPPC", 1, kByte},
    {"BORDCR", 1, kByte},      {"E PPC", 2, kWord},      {"VARS", 2, kWord},
    {"DEST", 2, kWord},        {"CHANS", 2, kWord},      {"CURCHL", 2, kWord},
    {"PROG", 2, kWord},        {"NXTLIN", 2, kWord},     {"DATADD", 2, kWord},
    {"E LINE", 2, kWord},      {"K CUR", 2, kWord},      {"CH ADD", 2, kWord},
    {"X PTR", 2, kWord},       {"WORKSP", 2, kWord},     {"STKBOT", 2, kWord},
    {"STKEND", 2, kWord},      {"BREG", 1, kByte},       {"MEM", 2, kWord},
    {"FLAGS2", 1, kBits},      {"DF SZ", 1, kByte},      {"S TOP", 2, kWord},
    {"OLDPPC", 2, kWord},      {"OSPCC", 1, kByte},      {"FLAGX", 1, kBits},
    {"STRLEN", 2, kWord},      {"T ADDR", 2, kWord},     {"SEED", 2, kWord},
    {"FRAMES", 3, kTime},      {"UDG", 2, kWord},        {"COORDS", 2, kPoint},
    {"P POSN", 1, kByte},      {"PR CC", 1, kByte},      {"", 1, kUnused},
    {"ECHO E", 2, kByte},      {"DF CC", 2, kWord},      {"DFCCL", 2, kWord},
    {"S POSN", 2, kPosition},  {"SPOSNL", 2, kPosition}, {"SCR CT", 1, kByte},
    {"ATTR P", 1, kBits},      {"MASK P", 1, kBits},     {"ATTR T", 1, kBits},
    {"MASK T", 1, kBits},      {"P FLAG", 1, kBits},     {"MEMBOT", 30, kNumber},
    {"", 2, kUnused},          {"RAMTOP", 2, kWord},     {"P-RAMT", 2, kWord},
}};

std::string KeyName(std::uint8_t code, KeywordSet keywords) {
  constexpr int kFirstControlKey = 4;
  constexpr int kLastControlKey = 15;
  constexpr std::string_view kControlKeys =
      "true video|inverse video|caps lock|edit|left|right|down|up|delete|enter|extended mode|"
      "graphics";
  if (code >= kFirstControlKey && code <= kLastControlKey) {
    // Fields count from 1: code 7 gives field 4, edit.
    return GetField(kControlKeys, code - kFirstControlKey + 1);
  }
  return code == ' ' ? "space" : SpectrumCharText(code, keywords);
}

std::string ReadValue(ByteReader& in, ValueKind kind, KeywordSet keywords) {
  switch (kind) {
    case kUnused: break;
    case kByte: return WordToText(in.Byte());
    case kWord: return WordToText(in.Word());
    case kBits: return BinaryByteText(in.Byte());
    case kKey: return "<" + KeyName(in.Byte(), keywords) + ">";
    case kCharacter: return '"' + SpectrumCharText(in.Byte(), keywords) + '"';
    case kNumber: return RealToShortText(FiveByteToReal(in.Take(kFiveByteNumberSize)), 0, 10);
    case kPoint: {
      const auto [x, y] = in.Array<2>();
      return "POINT (" + WordToText(x) + "," + WordToText(y) + ")";
    }
    case kPosition: {
      // Memory holds the column first, but AT names the row first: bytes 33 and 24 give AT 24,33.
      const auto [column, row] = in.Array<2>();
      return "AT " + WordToText(row) + "," + WordToText(column);
    }
    case kTime: {
      // The low byte comes first: 1, 2, 3 makes 3 * 65536 + 2 * 256 + 1 = 197121.
      const auto [low, middle, high] = in.Array<3>();
      return "TIME:" + IntToText(high << 16 | middle << 8 | low);
    }
  }
  return {};
}

}  // namespace

// Adds the sizes of the variables before this one: number 3 is at 23552 + 8 + 1 = 23561. The range
// test also keeps first() within the table.
int SysVarAddress(int n) {
  if (n < 1 || n > kSysVarCount) return 0;
  int address = kFirstAddress;
  for (const SysVar& before : std::span(SysVarTable).first(n - 1)) address += before.size;
  return address;
}

std::string SysVarLine(SpectrumRam ram, int n, KeywordSet keywords) {
  // Unlike SysVarAddress, this throws std::out_of_range for a number outside the table.
  const SysVar& variable = SysVarTable.at(n - 1);
  const int address = SysVarAddress(n);
  std::string line = WordToText(address, 5) + " " + WordToText(variable.size, 2) + " " +
                     LeftInField(variable.name, 7);
  // ReadValue takes no byte for kUnused, so the loop below would never end.
  if (variable.kind == kUnused) return line;

  // The view starts at kRamStart, so the address becomes an offset from there.
  ByteReader in(ram.subspan(address - kRamStart, variable.size));
  while (in.Remaining() > 0) {
    AppendString(line, in.Position() == 0 ? " = " : ", ");
    AppendString(line, ReadValue(in, variable.kind, keywords));
  }
  return line;
}

std::string BinaryByteText(std::uint8_t byte) { return "BIN " + std::bitset<8>(byte).to_string(); }

}  // namespace mor
