/*
 * Holds the Spectrum's keywords and turns a character code into the text that a listing shows. The
 * packed table is unfolded at compile time into an array indexed by code, from which
 * SpectrumCharText reads.
 */
#include "framework/zx/keywords.h"

#include <array>
#include <string_view>

namespace mor {

// The order must match the loops that fill kKeywords; the numbers on the right are the code of the
// first entry in each row. The header's extern declaration has to come first, or a constexpr
// object would be local to this file.
constexpr TextTable KeywordTable(
    "RND\0INKEY$\0PI\0FN \0POINT \0SCREEN$ \0ATTR \0AT \0"              // 165
    "TAB \0VAL$ \0CODE \0VAL \0LEN \0SIN \0COS \0TAN \0"                // 173
    "ASN \0ACS \0ATN \0LN \0EXP \0INT \0SQR \0SGN \0"                   // 181
    "ABS \0PEEK \0IN \0USR \0STR$ \0CHR$ \0NOT \0BIN \0"                // 189
    "OR \0AND \0<=\0>=\0<>\0LINE \0THEN \0TO \0"                        // 197
    "STEP \0DEF FN \0CAT \0FORMAT \0MOVE \0ERASE \0OPEN #\0CLOSE #\0"   // 205
    "MERGE \0VERIFY \0BEEP \0CIRCLE \0INK \0PAPER \0FLASH \0BRIGHT \0"  // 213
    "INVERSE \0OVER \0OUT \0LPRINT \0LLIST \0STOP \0READ \0DATA \0"     // 221
    "RESTORE \0NEW \0BORDER \0CONTINUE \0DIM \0REM \0FOR \0GO TO \0"    // 229
    "GO SUB \0INPUT \0LOAD \0LIST \0LET \0PAUSE \0NEXT \0POKE \0"       // 237
    "PRINT \0PLOT \0RUN \0SAVE \0RANDOMIZE \0IF \0CLS \0DRAW \0"        // 245
    "CLEAR \0RETURN \0COPY \0"                                          // 253
    "SPECTRUM \0PLAY \0"                                                // 163
    "\3");

namespace {

constexpr int kCodes = 256;

// By code, so that a listing does not search the table for each keyword.
constexpr std::array<std::string_view, kCodes> kKeywords = [] {
  std::array<std::string_view, kCodes> keywords{};
  int entry = 0;
  for (int code = kRndToken; code < kCodes; ++code) {
    keywords[code] = TextTableEntry(KeywordTable, ++entry);
  }
  // The entry count runs on from the first loop: codes 165 to 255 take entries 1 to 91, and 163
  // and 164 take 92 and 93.
  for (int code = kSpectrumToken; code < kRndToken; ++code) {
    keywords[code] = TextTableEntry(KeywordTable, ++entry);
  }
  return keywords;
}();

}  // namespace

std::string SpectrumCharText(std::uint8_t code, KeywordSet set) {
  // In the 48k set, 163 and 164 count as characters, although the array has keywords for them.
  if (code < FirstKeywordCode(set)) return {static_cast<char>(code)};
  return std::string(kKeywords[code]);
}

}  // namespace mor
