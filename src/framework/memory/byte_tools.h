/*
 * Small helpers that compare, fill-check, clamp and swap bytes and words, fixing the operand types
 * so that callers need no casts or template arguments.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/dos/bytes.h"

namespace mor {

// Views of different lengths are unequal.
constexpr bool SameBytes(ByteView a, ByteView b) { return std::ranges::equal(a, b); }

// True for an empty view.
constexpr bool AllBytesEqual(ByteView bytes, std::uint8_t value) {
  return std::ranges::all_of(bytes, [value](std::uint8_t byte) { return byte == value; });
}

constexpr std::uint16_t MinWord(std::uint16_t a, std::uint16_t b) { return std::min(a, b); }
constexpr std::uint16_t MaxWord(std::uint16_t a, std::uint16_t b) { return std::max(a, b); }

// Wraps round at 65536, in either direction.
constexpr void AddToWord(std::uint16_t& word, int delta) { word += static_cast<unsigned>(delta); }

constexpr void SwapByte(std::uint8_t& a, std::uint8_t& b) { std::swap(a, b); }
constexpr void SwapChar(char& a, char& b) { std::swap(a, b); }
constexpr void SwapLong(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
// Stops at the end of the shorter range; the two must not overlap.
constexpr void SwapBytes(MutableBytes a, MutableBytes b) { std::ranges::swap_ranges(a, b); }

}  // namespace mor
