/*
 * Paints character cells in screen coordinates, taking each glyph from a built-in font or from the
 * RAM of a Spectrum snapshot. DrawGlyph picks the glyph and paints it, and records in the shared
 * flash map whether the cell flashes. Scrolling moves pixels and flash marks together, so the two
 * stay in step.
 */
#include "framework/display/text_engine.h"

#include "framework/display/fonts.h"
#include "framework/memory/byte_reader.h"
#include "framework/zx/keywords.h"

namespace mor {
namespace {

constexpr int kFirstCharacter = 32;
constexpr int kLastUdg = 164;

// Entry `index` of the glyph table that a system variable points at, if it lies in the RAM.
std::optional<CellBits> GlyphInRam(SpectrumRam ram, int pointer_offset, int index) {
  // The sum is an int and does not wrap at 65536; a glyph that reaches past the end of the RAM
  // fails in the reader.
  const int address = WordAt(ram, pointer_offset) + index * kCellSize;
  if (address < kRamStart) return std::nullopt;
  ByteReader in(ram, address - kRamStart);
  const CellBits glyph = in.Array<kCellSize>();
  return in.Ok() ? std::optional(glyph) : std::nullopt;
}

// Keyword codes have no glyph.
std::optional<CellBits> SnapshotGlyph(SpectrumRam ram, int code, bool use_udgs) {
  if (code > kLastUdg) return std::nullopt;
  if (code >= kFirstUdg && use_udgs) {
    // A UDG table outside the RAM gives a blank cell, whereas a character table outside it falls
    // back to the built-in font.
    return GlyphInRam(ram, kUdgOffset, code - kFirstUdg).value_or(CellBits{});
  }
  if (code >= kFirstCharacter && code < kFirstBlockGraphic) {
    // The index is the code itself, not code - 32, because CHARS holds an address 256 bytes below
    // the glyph of the space.
    return GlyphInRam(ram, kCharsOffset, code).value_or(SpectrumFont[code]);
  }
  return SpectrumFont[code];
}

}  // namespace

void TextEngine::DrawGlyph(Cell cell, char character, const WindowColours& colours,
                           const Lettering& lettering) {
  const int code = CodeOf(character);
  const Font& font = lettering.font == FontSet::kSpectrum ? SpectrumFont : CodePageFont;
  const std::optional<CellBits> glyph =
      lettering.snapshot ? SnapshotGlyph(*lettering.snapshot, code, UseSnapshotUdgs) : font[code];
  if (glyph) {
    const ViewportScope whole_screen(graphics_, {});
    const auto [ink, paper] = CellColours(colours);
    graphics_.PaintCell(CornerOf(cell), *glyph, ink, paper);
  }
  // Done even when no glyph was painted, so that the mark follows the latest colours.
  flash_map_.MarkFlashCell(cell, colours.flash);
}

void TextEngine::ScrollCellRect(const CellRect& area, const WindowColours& colours) {
  const ViewportScope whole_screen(graphics_, {});
  if (area.height > 1) {
    const CellRect lower_rows{area.left, area.top + 1, area.width, area.height - 1};
    graphics_.PutImage(CornerOf({area.left, area.top}), graphics_.GetImage(PixelsOf(lower_rows)));
  }
  flash_map_.ScrollFlashMarks(area);
  graphics_.Bar(PixelsOf({area.left, area.Bottom(), area.width, 1}), CellColours(colours).paper);
}

void TextEngine::XorCellRect(const CellRect& area, PcColour colour, CursorShape shape) {
  const ViewportScope whole_screen(graphics_, {});
  if (shape == CursorShape::kFilled) {
    // XOR undoes itself: a second call with the same area, colour and shape restores the pixels.
    graphics_.Bar(PixelsOf(area), colour, WriteMode::kXor);
  } else {
    graphics_.Rectangle(PixelsOf(area), colour, WriteMode::kXor);
  }
}

}  // namespace mor
