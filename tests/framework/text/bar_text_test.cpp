#include "framework/text/bar_text.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(BarText, FillsHalfCells) {
  const struct {
    int from, to;
    bool at_least_one;
    const char* picture;
  } cases[] = {
      {25, 50, false, ".#.."},   {13, 63, false, "]#[."},  {0, 10, false, "...."},
      {0, 10, true, "[..."},     {0, 999, false, "####"},  {90, 40, true, ".].."},
      {100, 100, false, "...."}, {100, 100, true, "...]"},
  };
  for (const auto& [from, to, at_least_one, picture] : cases) {
    const Bar bar{.cells = 4,
                  .from = from,
                  .to = to,
                  .at_least_one = at_least_one,
                  .empty_char = '.',
                  .left_char = '[',
                  .right_char = ']',
                  .full_char = '#'};
    EXPECT_EQ(BarString(bar), picture) << from << " to " << to;
  }
  EXPECT_EQ(BarString({.cells = 0, .at_least_one = true}), "");
  EXPECT_EQ(BarString({.cells = 2, .maximum = 0}), "  ");
}

}  // namespace
}  // namespace mor
