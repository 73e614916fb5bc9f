/*
 * Draws a bar as text: both ends of the range are clamped to the scale and converted to half
 * cells, and each pair of halves then picks one of four characters.
 */
#include "framework/text/bar_text.h"

#include <algorithm>
#include <cstdint>

#include "framework/memory/string_bound.h"

namespace mor {

std::string BarString(const Bar& bar) {
  const int halves = 2 * std::min(bar.cells, kMaxString);
  if (halves <= 0) return {};
  const int maximum = std::max(bar.maximum, 1);
  const int to = std::clamp(bar.to, 0, maximum);
  const int from = std::clamp(bar.from, 0, to);

  // The half cells first..end - 1 are filled.
  std::int64_t first = std::int64_t{from} * halves / maximum;
  // With 10 cells, a maximum of 100 and `to` at 25, this is 25 * 20 / 100 = 5: two full cells and
  // a left half.
  std::int64_t end = std::int64_t{to} * halves / maximum;
  if (first == end && bar.at_least_one) {
    // An empty range at the very end of the scale starts at `halves`, one past the last half cell.
    first = std::min<std::int64_t>(first, halves - 1);
    end = first + 1;
  }
  const auto filled = [&](int half) { return half >= first && half < end; };

  std::string text;
  for (int left = 0; left < halves; left += 2) {
    if (filled(left)) {
      text += filled(left + 1) ? bar.full_char : bar.left_char;
    } else {
      text += filled(left + 1) ? bar.right_char : bar.empty_char;
    }
  }
  return text;
}

}  // namespace mor
