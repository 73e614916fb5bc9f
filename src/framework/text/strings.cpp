/*
 * Builds, pads, cuts, edits and searches strings whose length is kept within a bound. Positions
 * count from 1, and a search gives 0 for not found; negative counts act as 0. Several functions
 * that return a string copy their argument and run the in-place version on the copy. The Append
 * functions add what fits and tell whether that was everything.
 */
#include "framework/text/strings.h"

#include <algorithm>
#include <cstddef>

namespace mor {
namespace {

// A negative count must become 0 before the conversion, since as an unsigned size it would be
// huge.
std::size_t SizeFor(int count) { return std::max(count, 0); }

// Without the minimum, resize would lengthen a short text with null characters.
void CutTo(std::string& text, int bound) { text.resize(std::min(text.size(), SizeFor(bound))); }

int PositionOf(std::size_t index) {
  return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

}  // namespace

std::string UpperCaseOf(std::string_view text) {
  std::string upper(text);
  MakeUpper(upper);
  return upper;
}

void MakeUpper(std::string& text) {
  for (char& character : text) character = UpperCaseOf(character);
}

bool SameText(std::string_view a, std::string_view b, LetterCase letter_case) {
  return std::ranges::equal(a, b, [=](char x, char y) { return SameChar(x, y, letter_case); });
}

bool StartsWith(std::string_view text, std::string_view start, LetterCase letter_case) {
  // When `text` is shorter than `start`, the piece is too short as well and SameText finds the
  // lengths unequal.
  return SameText(text.substr(0, start.size()), start, letter_case);
}

std::string Blanks(int count) { return CharString(PadChar, count); }

std::string CharString(char character, int count) {
  return std::string(std::clamp(count, 0, kMaxString), character);
}

std::string BufferToString(ByteView buffer, int count) { return LeftPart(AsText(buffer), count); }

std::string LeftPart(std::string_view text, int count) {
  return std::string(text.substr(0, std::clamp(count, 0, kMaxString)));
}

std::string RightPart(std::string_view text, int count) {
  // Limiting this to the length keeps the subtraction below from wrapping under 0.
  const int kept = std::clamp(count, 0, std::min(LengthOf(text), kMaxString));
  return std::string(text.substr(text.size() - kept));
}

std::string BlanksRemoved(std::string_view text) {
  std::string rest(text);
  RemoveBlanks(rest);
  return rest;
}

std::string CommandLineText(std::span<const std::string> parameters, std::string_view separator) {
  std::string text;
  for (const std::string& parameter : parameters) {
    // Compares addresses, not contents, so a later parameter equal to the first still gets its
    // separator.
    if (&parameter != &parameters.front()) AppendString(text, separator);
    AppendString(text, parameter);
  }
  return text;
}

std::string RepeatString(std::string_view text, int count, PartialCopy partial) {
  // The division below needs a length other than 0.
  if (text.empty()) return {};
  // Only whole copies are counted here. Otherwise the loop ends with the copy that had to be cut.
  if (partial == PartialCopy::kLeftOut) count = std::min(count, kMaxString / LengthOf(text));
  std::string copies;
  while (count > 0 && AppendString(copies, text)) --count;
  return copies;
}

std::string LeftInField(std::string_view text, int width) {
  std::string field(text);
  PadTo(field, width);
  return field;
}

std::string Centred(std::string_view text, int width) {
  std::string field(text);
  CentreIn(field, std::min(width, kMaxString), Overlong::kKeepMiddle);
  return field;
}

std::string RightAligned(std::string_view text, int width, char fill) {
  // "42" at width 5 gets three fill characters. A text wider than the field makes the count
  // negative, which adds none, and the text is not cut.
  return CharString(fill, std::clamp(width, 0, kMaxString) - LengthOf(text)).append(text);
}

void PadTo(std::string& text, int width, int bound) {
  // resize works both ways, so a text that is too long loses its end.
  text.resize(SizeFor(std::min(width, bound)), PadChar);
}

void CentreIn(std::string& text, int width, Overlong overlong, int bound) {
  const int target = std::max(std::min(width, bound), 0);
  const int missing = target - LengthOf(text);
  if (missing >= 0) {
    // An odd blank goes to the right: "abc" in 6 columns gets one in front and two behind.
    text.insert(0, missing / 2, PadChar);
    text.resize(target, PadChar);
  } else if (overlong == Overlong::kKeepMiddle) {
    // "abcdefg" cut to 4 has `missing` at -3, so it starts at index 1 and keeps "bcde".
    text = text.substr(-missing / 2, target);
  }
}

// In a text of nothing but blanks the search gives npos, and everything is erased.
void TrimLeft(std::string& text) { text.erase(0, text.find_first_not_of(BlankChar)); }
// Here npos + 1 wraps to 0, so a text of only blanks is emptied too.
void TrimRight(std::string& text) { text.erase(text.find_last_not_of(BlankChar) + 1); }
void RemoveBlanks(std::string& text) { std::erase(text, BlankChar); }

void RemoveChars(std::string& text, std::string_view characters) {
  RemoveCharsInSet(text, CharSet(characters));
}

void RemoveCharsInSet(std::string& text, const CharSet& set) {
  std::erase_if(text, [&](char character) { return set.Contains(character); });
}

void KeepCharsInSet(std::string& text, const CharSet& set) { RemoveCharsInSet(text, ~set); }
void ReplaceChar(std::string& text, char from, char to) { std::ranges::replace(text, from, to); }

void DeleteFirstChar(std::string& text) { DeleteLeft(text, 1); }
// An empty text gives position 0, which DeleteCharAt ignores.
void DeleteLastChar(std::string& text) { DeleteCharAt(text, LengthOf(text)); }
void DeleteLeft(std::string& text, int count) { text.erase(0, SizeFor(count)); }

void DeleteCharAt(std::string& text, int position) {
  if (position >= 1 && position <= LengthOf(text)) text.erase(position - 1, 1);
}

void PrependChar(char character, std::string& text, int bound) {
  InsertCharAt(character, text, 1, bound);
}

void PrependString(std::string_view front, std::string& text, int bound) {
  text.insert(0, front);
  CutTo(text, bound);
}

void InsertCharAt(char character, std::string& text, int position, int bound) {
  // One past the last character is a valid position and appends.
  if (position < 1 || position > LengthOf(text) + 1) return;
  text.insert(position - 1, 1, character);
  // In a full text the insertion pushes the last character out.
  CutTo(text, bound);
}

bool AppendString(std::string& text, std::string_view more, int bound) {
  // A text already over the bound has no room but is not shortened.
  const std::size_t room = SizeFor(bound - LengthOf(text));
  text.append(more.substr(0, room));
  return more.size() <= room;
}

bool AppendChar(std::string& text, char character, int bound) {
  return AppendChars(text, character, 1, bound);
}

bool AppendChars(std::string& text, char character, int count, int bound) {
  const std::size_t room = SizeFor(bound - LengthOf(text));
  text.append(std::min(SizeFor(count), room), character);
  return SizeFor(count) <= room;
}

bool AppendBlank(std::string& text, int bound) { return AppendChar(text, PadChar, bound); }

bool AppendWordChars(std::string& text, std::uint16_t word, int bound) {
  // The low byte goes first. If it does not fit, the high byte is not tried.
  return AppendChar(text, static_cast<char>(word & 0xFF), bound) &&
         AppendChar(text, static_cast<char>(word >> 8), bound);
}

int CharPos(char character, std::string_view text) { return PositionOf(text.find(character)); }

// The pair is matched low byte first: 0x4241 finds "AB".
int PairPos(std::uint16_t pair, std::string_view text) {
  std::string pattern;
  AppendWordChars(pattern, pair);
  return PositionOf(text.find(pattern));
}

int FindText(int from, std::string_view pattern, std::string_view text, LetterCase letter_case) {
  // An empty pattern would match at once, so it is ruled out here.
  if (from < 1 || pattern.empty()) return 0;
  for (int position = from; position <= LengthOf(text); ++position) {
    // The result counts from the start of `text`, not from `from`.
    if (StartsWith(text.substr(position - 1), pattern, letter_case)) return position;
  }
  return 0;
}

}  // namespace mor
