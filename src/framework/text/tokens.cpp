/*
 * Takes things off the front of a line, and reads and writes quoted tokens. The taking functions
 * match at the start of the caller's string and erase what matched, so successive calls work their
 * way through a line. Splitting finds the delimiter first, then copies the head and deletes it
 * from the line. Decoding only shrinks a view, so a malformed token leaves the line as it was, and
 * TakeQuotedToken deletes after a success.
 */
#include "framework/text/tokens.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/text/fields.h"
#include "framework/text/number_text.h"

namespace mor {
namespace {

constexpr int kLargestCode = 255;

bool Skip(std::string_view& rest, char character) {
  if (!rest.starts_with(character)) return false;
  rest.remove_prefix(1);
  return true;
}

// Reads from behind an opening quote to behind the closing one. False when there is none.
bool ReadQuotedPart(std::string_view& rest, std::string& text) {
  // A doubled quote adds one quote to the text, and a single one ends the part. Without a closing
  // quote, all that was left has been consumed and added before this gives false.
  while (!rest.empty()) {
    const char character = rest.front();
    rest.remove_prefix(1);
    if (character == QuoteChar && !Skip(rest, QuoteChar)) return true;
    text += character;
  }
  return false;
}

std::string_view TakeDigits(std::string_view& rest) {
  const auto count = std::ranges::find_if_not(rest, IsDigit) - rest.begin();
  const std::string_view digits = rest.substr(0, count);
  rest.remove_prefix(count);
  return digits;
}

// Reads the digits behind a CodeChar. False when they are not the code of a character.
bool ReadCode(std::string_view& rest, std::string& text) {
  const std::string_view digits = TakeDigits(rest);
  int code = 0;
  for (const char digit : digits) {
    code = code * 10 + (digit - '0');
    // Tested at each digit, so that a long run of digits cannot overflow: #300 fails at its last
    // digit, while #0065 passes as 65.
    if (code > kLargestCode) return false;
  }
  text += static_cast<char>(code);
  return !digits.empty();
}

bool NeedsCode(char character, TokenCodes codes) {
  constexpr CharSet kVisible = CharSet::Range(32, 254);
  constexpr CharSet kAscii = CharSet::Range(32, 126);
  if (codes == TokenCodes::kNone) return false;
  return !(codes == TokenCodes::kInvisible ? kVisible : kAscii).Contains(character);
}

int FindDelimiter(std::string_view line, std::string_view delimiter, const SplitOptions& options) {
  const auto find = options.outside_quotes ? FindOutsideQuotes : FindText;
  int position = 0;
  do {
    // A match that is part of a longer word is passed over, and the search goes on one character
    // behind its start.
    position = find(position + 1, delimiter, line, options.letter_case);
  } while (position != 0 && options.whole_word &&
           !IsWholeWordAt(line, position, LengthOf(delimiter)));
  return position;
}

}  // namespace

bool IsWholeWordAt(std::string_view text, int position, int length) {
  // Positions count from 1 but indexes from 0, so `end` is also the index of the character behind.
  // For position 3 and length 2 that is text[4], and the character in front is text[1].
  const int end = position - 1 + length;
  if (length < 1 || position < 1 || end > LengthOf(text)) return false;
  const bool joined_in_front = position > 1 && IsWordChar(text[position - 2]);
  const bool joined_behind = end < LengthOf(text) && IsWordChar(text[end]);
  return !joined_in_front && !joined_behind;
}

int SkipBlanks(std::string& line) {
  const int length = LengthOf(line);
  TrimLeft(line);
  return length - LengthOf(line);
}

bool TakeChar(std::string& line, char character, LetterCase letter_case) {
  return TakeText(line, {&character, 1}, letter_case);
}

bool TakeText(std::string& line, std::string_view text, LetterCase letter_case) {
  if (line.empty() || !StartsWith(line, text, letter_case)) return false;
  line.erase(0, text.size());
  return true;
}

int TakeKeywordOfList(std::string& line, std::string_view list, LetterCase letter_case) {
  int number = 0;
  // The order of the list decides: a keyword that is the start of another must come after it, or
  // the longer one is never taken.
  for (const std::string_view keyword : SplitFields(list)) {
    ++number;
    if (TakeText(line, keyword, letter_case)) return number;
  }
  return 0;
}

LineSplit SplitAtChar(std::string& line, char delimiter, const SplitOptions& options) {
  return SplitAtText(line, {&delimiter, 1}, options);
}

LineSplit SplitAtText(std::string& line, std::string_view delimiter, const SplitOptions& options) {
  const int position = FindDelimiter(line, delimiter, options);
  const int head_length = position != 0 ? position - 1 : LengthOf(line);
  LineSplit split{.head = LeftPart(line, std::min(head_length, options.head_bound)),
                  .found = position != 0};
  split.accepted = options.accept_empty || !split.head.empty();
  // Deletes the full head even where head_bound has shortened the copy. Splitting "ab=cd" at "="
  // gives "ab" and leaves "=cd"; unless the caller then takes the delimiter off, the next split
  // gives an empty head.
  if (split.found || options.clear_when_absent) DeleteLeft(line, head_length);
  return split;
}

// `from` must lie outside a quoted part, because the first quote met is taken as an opening one.
// An open quoted part swallows the rest of the text.
int FindOutsideQuotes(int from, std::string_view pattern, std::string_view text,
                      LetterCase letter_case) {
  if (from < 1 || from > LengthOf(text) || pattern.empty()) return 0;
  const auto same = [=](char a, char b) { return SameChar(a, b, letter_case); };
  std::string_view rest = text.substr(from - 1);
  std::string quoted;
  while (!rest.empty()) {
    if (Skip(rest, QuoteChar)) {
      ReadQuotedPart(rest, quoted);
    } else if (Skip(rest, CodeChar)) {
      TakeDigits(rest);
    } else {
      const auto matched = std::ranges::mismatch(rest, pattern, same).in1 - rest.begin();
      if (matched == LengthOf(pattern)) return LengthOf(text) - LengthOf(rest) + 1;
      // At least one character has to go, or a mismatch at the first one would repeat forever.
      rest.remove_prefix(std::max<std::ptrdiff_t>(matched, 1));
    }
  }
  return 0;
}

std::optional<DecodedToken> DecodeQuotedToken(std::string_view line, TokenSyntax syntax) {
  std::string_view rest = line;
  std::string text;
  while (true) {
    // Measured before blanks are skipped, so those behind the last part do not belong to the
    // token. With skip_blanks, "a" #66 x decodes to aB with 7 characters consumed.
    const int consumed = LengthOf(line) - LengthOf(rest);
    while (syntax.skip_blanks && Skip(rest, NumberBlankChar)) continue;
    if (Skip(rest, QuoteChar)) {
      if (!ReadQuotedPart(rest, text)) return std::nullopt;
    } else if (syntax.allow_codes && Skip(rest, CodeChar)) {
      if (!ReadCode(rest, text)) return std::nullopt;
    } else {
      // The text is cut to kMaxString, but `consumed` still covers the whole token.
      return DecodedToken{.text = LeftPart(text, kMaxString), .consumed = consumed};
    }
  }
}

std::optional<std::string> TakeQuotedToken(std::string& line, TokenSyntax syntax) {
  std::optional<DecodedToken> token = DecodeQuotedToken(line, syntax);
  if (!token) return std::nullopt;
  DeleteLeft(line, token->consumed);
  return std::move(token->text);
}

EncodedToken EncodeQuotedToken(std::string_view text, TokenCodes codes, int room) {
  EncodedToken out;
  if (text.empty()) out.complete = AppendChars(out.token, QuoteChar, 2, room);

  bool in_quotes = false;
  for (const char character : text) {
    const bool quoted = !NeedsCode(character, codes);
    std::string spelling;
    // A change between quoted and coded characters costs one quote, which opens or closes a part.
    // It is spelled with the character behind it, so A and code 13 become "A and then "#13.
    if (quoted != in_quotes) spelling += QuoteChar;
    in_quotes = quoted;
    if (quoted) {
      spelling.append(character == QuoteChar ? 2 : 1, character);
      if (out.consumed + 1 == LengthOf(text)) spelling += QuoteChar;
    } else {
      spelling += CodeChar + IntToText(CodeOf(character));
    }
    out.complete = AppendString(out.token, spelling, room);
    // The token may now end in part of a spelling, which `consumed` leaves out. With room for 5, A
    // and code 13 give "A"#1 and a count of 1.
    if (!out.complete) break;
    ++out.consumed;
  }
  return out;
}

}  // namespace mor
