#include "framework/desk/bevel_box.h"

#include <array>

namespace mor {
namespace {

struct Corners {
  explicit Corners(const Rect& area)
      : top_left{area.left, area.top},
        top_right{area.right, area.top},
        bottom_left{area.left, area.bottom},
        bottom_right{area.right, area.bottom} {}

  Point top_left, top_right, bottom_left, bottom_right;
};

void DrawBevel(Graphics& graphics, const CellRect& cells, const BevelColours& colours) {
  const Corners outer(PixelsOf(cells.Grown(1)));
  const Corners inner(PixelsOf(cells));

  graphics.Bar(PixelsOf(cells.Grown(1)), colours.lit_face);
  const std::array shaded_face{outer.top_left,     inner.top_left,     inner.bottom_left,
                               inner.bottom_right, outer.bottom_right, outer.bottom_left,
                               outer.top_left};
  graphics.FillPolygon(shaded_face, {.colour = colours.shaded_face}, colours.shaded_face);

  for (const Corners& ring : {outer, inner}) {
    graphics.DrawPolygon(std::array{ring.top_left, ring.top_right, ring.bottom_right},
                         colours.lit_edge);
  }
  graphics.Line(inner.top_right, outer.top_right, colours.lit_edge);

  for (const Corners& ring : {outer, inner}) {
    graphics.DrawPolygon(std::array{ring.top_left, ring.bottom_left, ring.bottom_right},
                         colours.inside);
  }
  graphics.Line(outer.bottom_left, inner.bottom_left, colours.inside);
}

}  // namespace

void DrawBevelBox(Graphics& graphics, const CellRect& cells, const BevelColours& colours,
                  const BevelOptions& options) {
  if (!options.skip_bevel) DrawBevel(graphics, cells, colours);
  const Rect inner = PixelsOf(cells);
  graphics.Bar({inner.left - 1, inner.top - 1, inner.right + 1, inner.bottom + 1},
               options.fill.value_or(colours.inside));
}

}  // namespace mor
