#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/memory/string_bound.h"
#include "framework/text/char_set.h"
#include "platform/dos/bytes.h"

// Positions count from 1, and 0 means absent. A negative count or width is taken as 0. A string
// that is built here has at most kMaxString characters; one that grows in place, at most `bound`.

namespace mor {

inline constexpr char PadChar = ' ';    // What filling puts in.
inline constexpr char BlankChar = ' ';  // What trimming takes out.

constexpr int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

// Letter case. Only a-z and A-Z have one.

enum class LetterCase { kExact, kIgnored };

constexpr char UpperCaseOf(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}
std::string UpperCaseOf(std::string_view text);
void MakeUpper(std::string& text);

constexpr bool SameChar(char a, char b, LetterCase letter_case) {
  return letter_case == LetterCase::kExact ? a == b : UpperCaseOf(a) == UpperCaseOf(b);
}
bool SameText(std::string_view a, std::string_view b, LetterCase letter_case);
bool StartsWith(std::string_view text, std::string_view start, LetterCase letter_case);

// Building.

std::string Blanks(int count);
std::string CharString(char character, int count);
std::string BufferToString(ByteView buffer, int count);
std::string LeftPart(std::string_view text, int count);
std::string RightPart(std::string_view text, int count);
std::string BlanksRemoved(std::string_view text);
std::string CommandLineText(std::span<const std::string> parameters, std::string_view separator);

// What becomes of a copy that does not fit whole.
enum class PartialCopy { kLeftOut, kAllowed };
std::string RepeatString(std::string_view text, int count, PartialCopy partial);

// Exactly `width` characters: the text is padded or cut on the right.
std::string LeftInField(std::string_view text, int width);

// Exactly `width` characters: the text is padded or cut on both sides, by one more on the right
// when the difference is odd.
std::string Centred(std::string_view text, int width);

// At least `width` characters: the text is padded on the left, and never cut.
std::string RightAligned(std::string_view text, int width, char fill = PadChar);

// Changing in place.

void PadTo(std::string& text, int width, int bound = kMaxString);  // Cuts a longer text.

// What centring does with a text that is longer than the width.
enum class Overlong { kKeepMiddle, kKeepAll };
void CentreIn(std::string& text, int width, Overlong overlong, int bound = kMaxString);

void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void RemoveBlanks(std::string& text);
void RemoveChars(std::string& text, std::string_view characters);
void RemoveCharsInSet(std::string& text, const CharSet& set);
void KeepCharsInSet(std::string& text, const CharSet& set);
void ReplaceChar(std::string& text, char from, char to);

void DeleteFirstChar(std::string& text);
void DeleteLastChar(std::string& text);
void DeleteLeft(std::string& text, int count);
void DeleteCharAt(std::string& text, int position);

// What these push past the bound is lost.
void PrependChar(char character, std::string& text, int bound = kMaxString);
void PrependString(std::string_view front, std::string& text, int bound = kMaxString);
void InsertCharAt(char character, std::string& text, int position, int bound = kMaxString);

// These append what fits, and give true when that was everything.
bool AppendString(std::string& text, std::string_view more, int bound = kMaxString);
bool AppendChar(std::string& text, char character, int bound = kMaxString);
bool AppendChars(std::string& text, char character, int count, int bound = kMaxString);
bool AppendBlank(std::string& text, int bound = kMaxString);
bool AppendWordChars(std::string& text, std::uint16_t word, int bound = kMaxString);  // Low first.

// Searching.

int CharPos(char character, std::string_view text);
int PairPos(std::uint16_t pair, std::string_view text);  // The low byte is the first character.

// An empty pattern is never found, and nothing is from position 0.
int FindText(int from, std::string_view pattern, std::string_view text, LetterCase letter_case);

}  // namespace mor
