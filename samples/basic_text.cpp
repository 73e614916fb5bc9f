/*
 * Cuts a listing into numbered lines and turns their text into the bytes of a BASIC program.
 * BasicProgram reads a line number and the rest of its line, Codes eats that text from the front
 * piece by piece, and FirstPiece decides what comes next.
 */
#include "samples/basic_text.h"

#include <cctype>
#include <sstream>
#include <string>

#include "framework/memory/byte_writer.h"
#include "framework/text/strings.h"
#include "framework/zx/keywords.h"
#include "support/builders/basic_builder.h"

namespace mor {
namespace {

// Some characters of a listing, and the codes that stand for them.
struct Piece {
  std::size_t length = 0;
  std::string codes;
};

// The longest match wins: "INKEY$" also starts with "INK", which must not take its first three
// letters.
Piece LongestKeyword(std::string_view text) {
  Piece longest;
  for (int code = kRndToken; code <= 255; ++code) {
    std::string name = SpectrumCharText(code, KeywordSet::k48);
    TrimRight(name);
    if (name.size() > longest.length && text.starts_with(name)) {
      longest = {name.size(), {static_cast<char>(code)}};
    }
  }
  return longest;
}

Piece QuotedString(std::string_view text) {
  // Both quotes count, so "\a" with its quotes is four characters long and gives three codes.
  Piece piece{.length = text.find('"', 1) + 1};
  for (std::size_t at = 0; at < piece.length; ++at) {
    piece.codes += text[at] == '\\' ? static_cast<char>(kFirstUdg + text[++at] - 'a') : text[at];
  }
  return piece;
}

Piece FirstPiece(std::string_view text) {
  if (text.starts_with(' ')) return {1, ""};
  if (text.starts_with('"')) return QuotedString(text);
  // The rest of the line is taken as it stands, so spaces and digits in a remark stay text.
  if (text.starts_with("REM ")) return {text.size(), Keyword("REM").append(text.substr(4))};
  if (std::isdigit(CodeOf(text.front()))) {
    Piece number;
    number.codes = Literal(std::stoi(std::string(text), &number.length));
    return number;
  }
  const Piece keyword = LongestKeyword(text);
  return keyword.length > 0 ? keyword : Piece{1, {text.front()}};
}

std::string Codes(std::string_view text) {
  std::string codes;
  while (!text.empty()) {
    const Piece piece = FirstPiece(text);
    codes += piece.codes;
    text.remove_prefix(piece.length);
  }
  return codes;
}

}  // namespace

Bytes BasicProgram(std::string_view listing) {
  std::istringstream lines{std::string(listing)};
  ByteWriter program;
  int number = 0;
  // Reading the number skips blank space, and with it the empty line that opens a raw string.
  for (std::string text; lines >> number && std::getline(lines, text);) {
    program.Append(BasicLine(number, Codes(text)));
  }
  return program.Finish();
}

}  // namespace mor
