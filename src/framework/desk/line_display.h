#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/desk/line_input.h"

namespace mor {

// Marks the place in an edited text where the input of the last key is about to go.
inline constexpr char PendingMark = 25;

struct DisplayCell {
  char character;
  std::uint8_t attribute;
};

struct LineAppearance {
  std::uint8_t attribute;  // Until a colour code changes it.
  char cursor_letter;
  KeywordSet keyword_set;
  bool spell_keywords;
};

// The cells that show an edited text: keywords spelled out, colour codes obeyed.
std::vector<DisplayCell> BuildLineDisplay(std::string_view text, std::string_view pending,
                                          const LineAppearance& appearance);

// Writes the cells from a row of the field on, and blanks behind them.
void DrawLineInput(const LineInputField& field, const std::vector<DisplayCell>& display,
                   int start_row, FontSet font);

}  // namespace mor
