#pragma once

#include <cstdint>
#include <string>

#include "framework/memory/text_table.h"

namespace mor {

// The 128k Spectrum gives up its last two user-defined graphics for SPECTRUM and PLAY.
enum class KeywordSet : std::uint8_t { k48, k128 };

// The control codes that are followed by a value.
inline constexpr std::uint8_t kInkCode = 16;
inline constexpr std::uint8_t kPaperCode = 17;
inline constexpr std::uint8_t kFlashCode = 18;
inline constexpr std::uint8_t kBrightCode = 19;
inline constexpr std::uint8_t kInverseCode = 20;

inline constexpr std::uint8_t kFirstBlockGraphic = 128;
// The user-defined graphics reach from here to the first keyword.
inline constexpr std::uint8_t kFirstUdg = 144;

inline constexpr std::uint8_t kSpectrumToken = 163;
inline constexpr std::uint8_t kRndToken = 165;
inline constexpr std::uint8_t kOrToken = 197;
inline constexpr std::uint8_t kAndToken = 198;
inline constexpr std::uint8_t kLineToken = 202;
inline constexpr std::uint8_t kStopToken = 226;

// The keywords of the codes 165 to 255, then those of 163 and 164. Most end with a blank.
extern const TextTable KeywordTable;

constexpr std::uint8_t FirstKeywordCode(KeywordSet set) {
  return set == KeywordSet::k128 ? kSpectrumToken : kRndToken;
}

// The keyword of a code, or else the character itself.
std::string SpectrumCharText(std::uint8_t code, KeywordSet set);

// Whether a listing parts this keyword by a blank from what stands before it.
constexpr bool TakesLeadingBlank(std::uint8_t code) {
  return code >= kLineToken || code == kOrToken || code == kAndToken;
}

constexpr bool IsColourCode(std::uint8_t code) { return code >= kInkCode && code <= kInverseCode; }

// The largest value that may follow a colour code.
constexpr int MaxColourArgument(std::uint8_t code) {
  return code == kInkCode || code == kPaperCode ? 7 : 1;
}

}  // namespace mor
