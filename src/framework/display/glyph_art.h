#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "framework/display/fonts.h"

namespace mor {

// Glyphs of consecutive codes side by side: eight pixels each, '#' or '.', with a blank between.
struct GlyphBand {
  int first_code = 0;
  std::array<std::string_view, 8> rows;
};

// These functions run in the compiler, where a throw makes malformed art a compile error.
constexpr std::uint8_t GlyphRow(std::string_view pixels) {
  if (pixels.size() != 8) throw std::invalid_argument("A glyph is eight pixels wide");
  int bits = 0;
  for (const char pixel : pixels) {
    if (pixel != '#' && pixel != '.') throw std::invalid_argument("A pixel is '#' or '.'");
    bits = bits << 1 | (pixel == '#' ? 1 : 0);
  }
  return static_cast<std::uint8_t>(bits);
}

// Codes that no band covers are blank.
constexpr Font DrawBands(std::span<const GlyphBand> bands) {
  constexpr std::size_t kPitch = 9;
  Font font{};
  for (const GlyphBand& band : bands) {
    for (std::size_t y = 0; y < band.rows.size(); ++y) {
      const std::string_view row = band.rows[y];
      if (row.size() != band.rows[0].size() || (row.size() + 1) % kPitch != 0) {
        throw std::invalid_argument("The rows of a band hold the same number of whole glyphs");
      }
      for (std::size_t x = 0; x < row.size(); x += kPitch) {
        font[band.first_code + x / kPitch][y] = GlyphRow(row.substr(x, 8));
      }
    }
  }
  return font;
}

}  // namespace mor
