/*
 * Holds a set of characters as 256 bits in four 64-bit words, so that a lookup is one shift and
 * sets combine word by word. The string constructor and Range fill the words through Add, and the
 * operators give a new set without changing their operands. Since it is all constexpr, fixed sets
 * can be built at compile time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dos/bytes.h"

namespace mor {

// A set of the 256 characters: CharSet::Range('0', '9') | CharSet("+-").
class CharSet {
 public:
  constexpr CharSet() = default;

  constexpr explicit CharSet(std::string_view members) {
    for (const char member : members) Add(CodeOf(member));
  }

  // Both ends are members; they may be given as characters or as codes.
  static constexpr CharSet Range(std::uint8_t first, std::uint8_t last) {
    CharSet set;
    // The counter is an int: one of 8 bits would wrap from 255 to 0 and never get past a `last` of
    // 255.
    for (int code = first; code <= last; ++code) set.Add(code);
    return set;
  }

  static constexpr CharSet All() { return ~CharSet(); }

  constexpr bool Contains(char character) const {
    const int code = CodeOf(character);
    return (words_[code / kWordBits] >> (code % kWordBits) & 1) != 0;
  }

  friend constexpr CharSet operator~(CharSet set) {
    for (std::uint64_t& word : set.words_) word = ~word;
    return set;
  }

  friend constexpr CharSet operator|(CharSet a, const CharSet& b) {
    for (std::size_t i = 0; i < a.words_.size(); ++i) a.words_[i] |= b.words_[i];
    return a;
  }

  friend constexpr CharSet operator-(const CharSet& a, const CharSet& b) { return ~(~a | b); }

  bool operator==(const CharSet&) const = default;

 private:
  static constexpr int kWordBits = 64;

  constexpr void Add(int code) {
    // Code 65 is bit 1 of word 1. The shifted 1 must be 64 bits wide, as shifts reach 63.
    words_[code / kWordBits] |= std::uint64_t{1} << (code % kWordBits);
  }

  std::array<std::uint64_t, 256 / kWordBits> words_{};
};

inline constexpr CharSet kDigitChars = CharSet::Range('0', '9');
inline constexpr CharSet kLetterChars = CharSet::Range('A', 'Z') | CharSet::Range('a', 'z');

constexpr bool IsDigit(char character) { return kDigitChars.Contains(character); }
constexpr bool IsLetter(char character) { return kLetterChars.Contains(character); }

}  // namespace mor
