#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/text/char_set.h"
#include "framework/text/strings.h"

namespace mor {

inline constexpr char QuoteChar = '"';
inline constexpr char CodeChar = '#';
inline constexpr CharSet ProfileWordChars = kDigitChars | kLetterChars | CharSet("_");

constexpr bool IsWordChar(char character) { return ProfileWordChars.Contains(character); }

// True when the characters lie within the text and no word character touches them.
bool IsWholeWordAt(std::string_view text, int position, int length);

// Taking things from the front of a line. What is not there leaves the line alone.

// Gives the number of blanks removed.
int SkipBlanks(std::string& line);

bool TakeChar(std::string& line, char character, LetterCase letter_case = LetterCase::kExact);

// Never true of an empty line, not even for an empty text.
bool TakeText(std::string& line, std::string_view text, LetterCase letter_case);

// Takes the first field of `list` that the line starts with, whatever follows it. Gives the number
// of that field, or 0.
int TakeKeywordOfList(std::string& line, std::string_view list, LetterCase letter_case);

struct SplitOptions {
  bool clear_when_absent = false;  // Without the delimiter, the line is emptied.
  bool accept_empty = false;       // An empty head counts as accepted.
  LetterCase letter_case = LetterCase::kExact;
  bool outside_quotes = false;
  bool whole_word = false;
  int head_bound = kMaxString;
};

struct LineSplit {
  std::string head;  // The whole line when the delimiter is absent.
  bool found = false;
  bool accepted = false;
};

// Takes what stands before the delimiter, which stays at the front of the line.
LineSplit SplitAtChar(std::string& line, char delimiter, const SplitOptions& options);
LineSplit SplitAtText(std::string& line, std::string_view delimiter, const SplitOptions& options);

// Like FindText, but passes over quoted parts and character codes. The scan never goes back: after
// a partial match it starts again at the character that differed.
int FindOutsideQuotes(int from, std::string_view pattern, std::string_view text,
                      LetterCase letter_case);

// A quoted token writes any text in printable characters: "say ""hi"""#13#10.

struct TokenSyntax {
  bool skip_blanks = false;  // In front of each part.
  bool allow_codes = true;
};

struct DecodedToken {
  std::string text;
  int consumed = 0;

  bool operator==(const DecodedToken&) const = default;
};

// The token at the start of the line, which may be of no characters at all. Nothing for an open
// quoted part, a "#" without a digit, or a code above 255.
std::optional<DecodedToken> DecodeQuotedToken(std::string_view line, TokenSyntax syntax = {});

// The same, deleting the token from the line.
std::optional<std::string> TakeQuotedToken(std::string& line, TokenSyntax syntax = {});

// The characters that are written as codes.
enum class TokenCodes {
  kNone,
  kInvisible,    // Below 32, and 255.
  kBeyondAscii,  // Below 32, and from 127 on.
};

struct EncodedToken {
  std::string token;
  int consumed = 0;      // The characters written completely; the last one with its closing quote.
  bool complete = true;  // False when the room ran out; `token` is then what fitted.

  bool operator==(const EncodedToken&) const = default;
};

EncodedToken EncodeQuotedToken(std::string_view text, TokenCodes codes, int room = kMaxString);

}  // namespace mor
