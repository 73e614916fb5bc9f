#include "apps/thumbnails/icons.h"

#include <array>
#include <span>
#include <vector>

namespace mor {
namespace {

constexpr int kIconWidth = 128;
constexpr int kIconHeight = 96;

// clang-format off
constexpr auto kFileFrame = std::to_array<Point>({
    {16, 16}, {112, 16}, {112, 80}, {16, 80}, {16, 16}});
// As in the other outlines, the last point repeats the first, which closes the shape.
constexpr auto kQuestionMark = std::to_array<Point>({
    {40, 40}, {40, 32}, {48, 24}, {64, 24}, {72, 32}, {72, 40}, {60, 48}, {60, 56},
    {52, 56}, {52, 48}, {64, 40}, {64, 32}, {48, 32}, {48, 40}, {40, 40}});
constexpr auto kQuestionDot = std::to_array<Point>({
    {52, 64}, {60, 64}, {60, 72}, {52, 72}, {52, 64}});
constexpr auto kFolder = std::to_array<Point>({
    {16, 24}, {24, 16}, {48, 16}, {56, 24}, {112, 24}, {112, 80}, {16, 80}, {16, 24}});
constexpr auto kUpArrow = std::to_array<Point>({
    {32, 72}, {32, 48}, {24, 48}, {40, 32}, {56, 48}, {48, 48}, {48, 56}, {96, 56}, {96, 72},
    {32, 72}});
// clang-format on

constexpr CellBits kChecker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr CellBits kLight{0x55, 0xFF, 0xAA, 0xFF, 0x55, 0xFF, 0xAA, 0xFF};

// The colours of an outline, drawn three times, each time a pixel further down and to the right.
using Relief = std::array<PcColour, 3>;
// The first colour ends up on the upper left edges and the last on the lower right ones. Dark
// above and white below looks pressed in; kRaised has it the other way round.
constexpr Relief kSunken{PcColour::kBlack, PcColour::kLightGrey, PcColour::kWhite};
constexpr Relief kRaised{PcColour::kWhite, PcColour::kBlack, PcColour::kBlack};

constexpr std::array kStripes{PcColour::kLightBlue, PcColour::kLightGreen, PcColour::kYellow,
                              PcColour::kLightRed};
constexpr int kStripeWidth = 8;

Rect IconArea(Point corner) {
  // The right and bottom edges belong to the area: a corner at 16, 32 gives 16 to 143 across and
  // 32 to 127 down.
  return {corner.x, corner.y, corner.x + kIconWidth - 1, corner.y + kIconHeight - 1};
}

std::vector<Point> Shifted(std::span<const Point> shape, int offset) {
  std::vector<Point> points;
  for (const Point point : shape) points.push_back({point.x + offset, point.y + offset});
  return points;
}

void DrawIconPolygon(Graphics& graphics, std::span<const Point> shape, const Relief& relief,
                     const Fill& fill) {
  for (int offset = 0; offset < std::ssize(relief); ++offset) {
    graphics.DrawPolygon(Shifted(shape, offset), relief[offset]);
  }
  // The filling comes last and is shifted by one pixel, to the middle of the three outlines, so it
  // covers what they drew inside the shape.
  graphics.FillPolygon(Shifted(shape, 1), fill, PcColour::kBlack);
}

}  // namespace

void DrawEmptyCell(Graphics& graphics, Point corner) {
  graphics.Bar(IconArea(corner), PcColour::kLightGrey);
}

void DrawFileIcon(Graphics& graphics, Point corner) {
  // This comes before the viewport is opened, because the corner is given in screen coordinates.
  DrawEmptyCell(graphics, corner);
  const ViewportScope icon(graphics, {.area = IconArea(corner)});
  DrawIconPolygon(graphics, kFileFrame, kRaised, {PcColour::kRed, kChecker});
  DrawIconPolygon(graphics, kQuestionMark, kSunken, {PcColour::kRed, kLight});
  DrawIconPolygon(graphics, kQuestionDot, kSunken, {PcColour::kRed, kLight});
  for (int line = 0; line < std::ssize(kStripes) * kStripeWidth; ++line) {
    graphics.Line({104 - line, 80}, {112, 72 - line}, kStripes[line / kStripeWidth]);
  }
}

void DrawDirectoryIcon(Graphics& graphics, Point corner, FolderKind kind) {
  DrawEmptyCell(graphics, corner);
  const ViewportScope icon(graphics, {.area = IconArea(corner)});
  const PcColour colour = kind == FolderKind::kDrive ? PcColour::kWhite : PcColour::kYellow;
  DrawIconPolygon(graphics, kFolder, kRaised, {colour, kChecker});
  // Only the parent directory has the arrow; a subdirectory is the bare yellow folder and a drive
  // the bare white one.
  if (kind == FolderKind::kParent) {
    DrawIconPolygon(graphics, kUpArrow, kSunken, {PcColour::kBrown, kLight});
  }
}

}  // namespace mor
