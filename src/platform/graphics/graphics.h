#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mor {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The sixteen colours of the PC, which are also the numbers of the palette registers.
enum class PcColour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
  kNone = 255,  // Drawing in it leaves the pixels as they are.
};
inline constexpr int kPcColours = 16;

// A DAC register: six bits of each component.
struct DacColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const DacColour&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
};

// All four edges belong to the rectangle. It is empty when they are the wrong way round.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
inline constexpr Rect kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// Drawing coordinates count from the top left corner of the viewport.
struct Viewport {
  Rect area = kWholeScreen;
  bool clip = true;
};

enum class WriteMode { kCopy, kXor };

// The width and the height of a character cell, in pixels.
inline constexpr int kCellSize = 8;

// Eight rows of eight pixels, top row first, bit 7 at the left.
using CellBits = std::array<std::uint8_t, kCellSize>;

// Set bits take the colour and clear ones black. The pattern is anchored to the screen.
struct Fill {
  PcColour colour = PcColour::kWhite;
  CellBits pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

// A saved rectangle of the screen.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<PcColour> pixels;
};

// The graphics kernel: a VGA screen of 640 x 480 pixels in 16 colours, held in memory. Nothing
// draws outside the screen, nor outside a viewport that clips.
class Graphics {
 public:
  // A black screen with the standard VGA palette.
  Graphics();

  const Viewport& GetViewport() const { return viewport_; }
  void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
  void ClearViewport();

  void Bar(const Rect& area, PcColour colour, WriteMode mode = WriteMode::kCopy);
  // The outline only; each of its pixels is drawn once.
  void Rectangle(const Rect& area, PcColour colour, WriteMode mode = WriteMode::kCopy);
  void Line(Point from, Point to, PcColour colour, WriteMode mode = WriteMode::kCopy);
  // A horizontal line whose first pixel follows bit 15 of the pattern; clear bits draw nothing.
  void PatternLine(Point from, int length, std::uint16_t pattern, PcColour colour);
  // Lines from each point to the next.
  void DrawPolygon(std::span<const Point> points, PcColour colour);
  // The last point is joined to the first.
  void FillPolygon(std::span<const Point> points, const Fill& fill, PcColour outline);
  // A bar of 8 x 8 pixels and eight pattern lines in one go: the fast way to draw text and
  // pictures.
  void PaintCell(Point corner, const CellBits& bits, PcColour ink, PcColour paper);

  // In bytes. An area that is wider or higher than the screen has size 0 and an empty image.
  static std::size_t ImageSize(const Rect& area);
  // Reads past the viewport; what lies outside the screen is black.
  Image GetImage(const Rect& area) const;
  void PutImage(Point corner, const Image& image);

  // The DAC register that shows a colour.
  std::uint8_t PaletteRegister(PcColour colour) const;
  DacColour DacRegister(std::uint8_t number) const;
  void SetDacRegister(std::uint8_t number, DacColour colour);

  // In screen coordinates, whatever the viewport; black outside the screen.
  PcColour Pixel(Point at) const;
  // The whole screen, row by row.
  std::span<const PcColour> Pixels() const { return pixels_; }

 private:
  std::vector<PcColour> pixels_;
  Viewport viewport_;
  std::array<std::uint8_t, kPcColours> palette_{};
  std::array<DacColour, 256> dac_{};
};

// Sets a viewport for its own lifetime.
class ViewportScope {
 public:
  ViewportScope(Graphics& graphics, const Viewport& viewport)
      : graphics_(graphics), previous_(graphics.GetViewport()) {
    graphics.SetViewport(viewport);
  }
  ViewportScope(const ViewportScope&) = delete;
  ViewportScope& operator=(const ViewportScope&) = delete;
  ~ViewportScope() { graphics_.SetViewport(previous_); }

 private:
  Graphics& graphics_;
  Viewport previous_;
};

}  // namespace mor
