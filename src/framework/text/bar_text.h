#pragma once

#include <string>

namespace mor {

// The range from..to of a scale 0..maximum.
struct Bar {
  int cells = 0;
  int maximum = 100;
  int from = 0;
  int to = 0;
  bool at_least_one = false;  // Shows half a cell even for a range that is smaller.
  char empty_char = ' ';
  char left_char = '\xDD';   // Left half block.
  char right_char = '\xDE';  // Right half block.
  char full_char = '\xDB';   // Full block.
};

// The bar at a resolution of half a cell.
std::string BarString(const Bar& bar);

}  // namespace mor
