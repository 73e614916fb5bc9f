#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/graphics/graphics.h"

namespace mor {

// In character cells of 8 x 8 pixels.
inline constexpr int kSpectrumColumns = 32;
inline constexpr int kSpectrumRows = 24;

// A screen is its bitmap followed by one attribute for each cell.
inline constexpr int kBitmapSize = 6144;
inline constexpr int kAttributesSize = kSpectrumColumns * kSpectrumRows;
inline constexpr int kScreenSize = kBitmapSize + kAttributesSize;

using SpectrumScreen = std::span<const std::uint8_t, kScreenSize>;
using ScreenBytes = std::array<std::uint8_t, kScreenSize>;

// Where pixel row 0 to 191 starts. Each third of the screen holds the top pixel rows of its eight
// character rows, then their second pixel rows, and so on.
constexpr int PixelRowOffset(int y) { return y / 64 * 2048 + y % 8 * 256 + y / 8 % 8 * 32; }

// Where the attribute of a cell lies in a screen; column and row count from 0.
constexpr int AttributeOffset(int column, int row) {
  return kBitmapSize + row * kSpectrumColumns + column;
}

enum class Colour : std::uint8_t {
  kBlack,
  kBlue,
  kRed,
  kMagenta,
  kGreen,
  kCyan,
  kYellow,
  kWhite,
  kNone,  // The 8 of INK 8 and PAPER 8: leave what is there.
};

struct Attribute {
  Colour ink = Colour::kBlack;
  Colour paper = Colour::kBlack;
  bool bright = false;
  bool flash = false;

  bool operator==(const Attribute&) const = default;
};

constexpr Attribute DecodeAttribute(std::uint8_t byte) {
  return {.ink = static_cast<Colour>(byte & 7),
          .paper = static_cast<Colour>(byte >> 3 & 7),
          .bright = (byte & 0x40) != 0,
          .flash = (byte & 0x80) != 0};
}

// The byte has no room for Colour::kNone, which becomes black.
constexpr std::uint8_t EncodeAttribute(Attribute attribute) {
  return (static_cast<int>(attribute.ink) & 7) | (static_cast<int>(attribute.paper) & 7) << 3 |
         attribute.bright << 6 | attribute.flash << 7;
}

inline constexpr std::uint8_t kBlackOnWhite = EncodeAttribute({.paper = Colour::kWhite});

// The nine values of Colour, then the same with BRIGHT.
inline constexpr std::array<PcColour, 18> SpectrumColourMap = [] {
  using enum PcColour;
  return std::array{kBlack,        kBlue,       kRed,       kMagenta,  kGreen,     kCyan,
                    kBrown,        kLightGrey,  kNone,      kDarkGrey, kLightBlue, kLightRed,
                    kLightMagenta, kLightGreen, kLightCyan, kYellow,   kWhite,     kNone};
}();

constexpr PcColour ToPcColour(Colour colour, bool bright) {
  return SpectrumColourMap[static_cast<int>(colour) + (bright ? SpectrumColourMap.size() / 2 : 0)];
}

}  // namespace mor
