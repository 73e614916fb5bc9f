#pragma once

#include <bitset>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/zx/spectrum_screen.h"
#include "platform/graphics/graphics.h"

namespace mor {

// What a shape is filled with: one colour, or a colour for each pixel of the screen.
// Colour::kNone leaves a pixel as it is.
class Paint {
 public:
  Paint(Colour colour) : colour_at_([colour](Point) { return colour; }) {}
  template <std::invocable<Point> Function>
  Paint(Function colour_at) : colour_at_(std::move(colour_at)) {}

  Colour At(Point at) const { return colour_at_(at); }

 private:
  std::function<Colour(Point)> colour_at_;
};

// An ordered dither of two colours; `share` is the second one's, from 0 to 1.
Colour Dither(Point at, Colour first, Colour second, double share);
// Fades from each colour to the next within `step` pixel rows, starting at row `top`.
Paint Fade(int top, int step, std::vector<Colour> colours);
// Repeats the colours downwards from row `top`, each `height` pixel rows high.
Paint Bands(int top, int height, std::vector<Colour> colours);

// The pixels of a rectangle of character cells; column and row count from 0.
constexpr Rect Cells(int column, int row, int width, int height) {
  return {column * kCellSize, row * kCellSize, (column + width) * kCellSize - 1,
          (row + height) * kCellSize - 1};
}

// Rows of pixels: '#' is painted, anything else is clear.
using SpriteArt = std::span<const std::string_view>;

// Makes Spectrum screens. Drawing starts from black, in any colours, and is clipped to the screen;
// Bytes() then gives each cell the two colours that it holds most of. All cells are BRIGHT: on the
// VGA palette BRIGHT black is a grey, so a mixture would show as patches.
class ScreenCanvas {
 public:
  static constexpr int kWidth = kSpectrumColumns * kCellSize;
  static constexpr int kHeight = kSpectrumRows * kCellSize;
  static constexpr Rect kAll = Cells(0, 0, kSpectrumColumns, kSpectrumRows);

  using Glyphs = std::span<const CellBits, 256>;

  void Plot(Point at, const Paint& paint);
  void Box(const Rect& area, const Paint& paint);
  void Disc(Point centre, int radius, const Paint& paint);
  // From each point to the next, with a round pen; radius 0 is a single pixel.
  void Line(std::initializer_list<Point> points, const Paint& paint, int radius = 0);
  // Without its right and bottom edges, so that neighbours fit together.
  void Polygon(std::initializer_list<Point> corners, const Paint& paint);
  // Enlarged sprites and letters have the steps of their slopes filled in.
  void Sprite(Point corner, SpriteArt art, const Paint& paint, int scale = 1);
  void Text(Point corner, std::string_view text, Glyphs font, const Paint& paint, int scale = 1);
  void CentredText(int top, std::string_view text, Glyphs font, const Paint& paint, int scale = 1);

  // Sets FLASH in every cell that the area touches.
  void Flash(const Rect& area);

  ScreenBytes Bytes() const;

 private:
  Attribute CellAttribute(int column, int row) const;

  std::vector<Colour> pixels_ = std::vector(kWidth * kHeight, Colour::kBlack);
  std::bitset<kAttributesSize> flashing_;
};

}  // namespace mor
