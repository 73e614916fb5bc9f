// The desk's boxes, frames, cursors and pictures.

#include "framework/desk/desk.h"
#include "framework/desk/key_wait.h"
#include "framework/zx/screen_drawing.h"

namespace mor {
namespace {

constexpr int kFullScreenZoom = 2;

// Half of what the zoomed picture leaves free in each direction, which centres it on the screen.
constexpr Point kFullScreenCorner{
    (kWholeScreen.right - kSpectrumColumns * kCellSize * kFullScreenZoom) / 2,
    (kWholeScreen.bottom - kSpectrumRows * kCellSize * kFullScreenZoom) / 2};

// The attributes run row by row from 0, while cells count from 1: with 32 columns, index 33 is
// column 2 of row 2. Cells without FLASH are passed on as well, so marks left by an earlier
// picture go away.
void MarkPictureCells(FlashMap& flash_map, const CellRect& window,
                      std::span<const std::uint8_t, kAttributesSize> attributes) {
  for (int index = 0; index < kAttributesSize; ++index) {
    const Cell cell = window.At({index % kSpectrumColumns + 1, index / kSpectrumColumns + 1});
    flash_map.MarkFlashCell(cell, DecodeAttribute(attributes[index]).flash);
  }
}

}  // namespace

CellRect Desk::MarginBox(int window) const {
  const CellRect& area = Window(window).layout.area;
  const Margins& margins = Window(window).layout.margins;
  return {area.left - margins.left, area.top - margins.top,
          area.width + margins.left + margins.right, area.height + margins.top + margins.bottom};
}

void Desk::DrawDesk(std::optional<SpectrumScreen> picture, int picture_window) {
  for (int window = 1; window <= std::ssize(windows_); ++window) DrawWindowBox(window);
  if (picture) DrawWindowPicture(picture_window, *picture);
  // This comes last because the highlight is XORed onto what is already drawn; a box or picture
  // drawn later could cover it.
  HighlightWindowFrame(ActiveWindow());
}

void Desk::DrawWindowBox(int window) {
  DrawBevelBox(terminal_.graphics, MarginBox(window), Window(window).layout.bevel);
}

void Desk::HighlightWindowFrame(int window) {
  if (window == kNoWindow) return;
  const CellRect ring = MarginBox(window).Grown(1);
  // Each side stops one cell short, so that each corner belongs to just one side. A corner covered
  // by two sides would be XORed twice and lose its highlight. In a ring 10 cells wide the top
  // takes the first 9 and the right side takes the corner.
  for (const CellRect& side : {CellRect{ring.left, ring.top, ring.width - 1, 1},
                               CellRect{ring.Right(), ring.top, 1, ring.height - 1},
                               CellRect{ring.left + 1, ring.Bottom(), ring.width - 1, 1},
                               CellRect{ring.left, ring.top + 1, 1, ring.height - 1}}) {
    terminal_.text_engine.XorCellRect(side, PcColour::kYellow, CursorShape::kFilled);
  }
}

// The left and top of inside are a cell position within the window, not on the screen. A second
// call with the same arguments takes the cursor off again.
void Desk::XorWindowCursor(int window, const CellRect& inside, CursorShape shape) {
  const Cell corner = GetWindowExtent(window).At({inside.left, inside.top});
  terminal_.text_engine.XorCellRect({corner.column, corner.row, inside.width, inside.height},
                                    PcColour::kWhite, shape);
}

void Desk::DrawWindowPicture(int window, SpectrumScreen picture, Colour border) {
  // The viewport is one cell larger than the window on each side, which leaves room for the
  // border. Drawing at an offset of one cell then puts the picture exactly on the window's own
  // cells.
  const ViewportScope with_border(terminal_.graphics,
                                  {.area = PixelsOf(GetWindowExtent(window).Grown(1))});
  DrawSpectrumScreen(terminal_.graphics, picture, {kCellSize, kCellSize}, /*zoom=*/1, border);
  MarkWindowFlashCells(picture, window);
}

void Desk::ShowFullScreenPicture(SpectrumScreen picture, Colour border) {
  const ViewportScope whole_screen(terminal_.graphics, {});
  DrawSpectrumScreen(terminal_.graphics, picture, kFullScreenCorner, kFullScreenZoom, border);
  // The key is used up here, and the picture is still on the screen on return.
  WaitForAnyKey(terminal_);
}

void Desk::MarkWindowFlashCells(SpectrumScreen picture, int window) {
  // In a Spectrum screen the attributes follow the pixel bytes, so they are the last part.
  MarkPictureCells(terminal_.flash_map, GetWindowExtent(window), picture.last<kAttributesSize>());
}

void Desk::ClearWindowFlashCells(int window) {
  // An attribute of 0 has its FLASH bit clear, so this unmarks the whole picture area.
  MarkPictureCells(terminal_.flash_map, GetWindowExtent(window),
                   std::array<std::uint8_t, kAttributesSize>{});
}

}  // namespace mor
