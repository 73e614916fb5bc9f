#pragma once

namespace mor {

// The characters of code page 437 that tables are ruled with.
inline constexpr char kVerticalLine = '\xB3';
inline constexpr char kHorizontalLine = '\xC4';
inline constexpr char kCross = '\xC5';
inline constexpr char kUpTee = '\xC1';

}  // namespace mor
