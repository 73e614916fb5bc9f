/*
 * Looks up character codes in the 48K and 128K keyword sets and compares the text, mainly at the
 * codes where the sets begin, end or differ.
 */
#include "framework/zx/keywords.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(Keywords, LieAtTheirCodes) {
  using enum KeywordSet;
  // Code 163 is a plain character in one set and "SPECTRUM " in the other. Code 0 needs a string
  // of explicit length, since a literal would end at the zero.
  const struct {
    std::uint8_t code;
    KeywordSet set;
    std::string text;
  } cases[] = {
      {0, k48, std::string(1, '\0')},
      {162, k128, "\xA2"},
      {163, k48, "\xA3"},
      {164, k48, "\xA4"},
      {163, k128, "SPECTRUM "},
      {164, k128, "PLAY "},
      {165, k48, "RND"},
      {kOrToken, k48, "OR "},
      {201, k48, "<>"},
      {kLineToken, k48, "LINE "},
      {211, k48, "OPEN #"},
      {kStopToken, k48, "STOP "},
      {245, k48, "PRINT "},
      {255, k128, "COPY "},
  };
  for (const auto& [code, set, text] : cases) {
    EXPECT_EQ(SpectrumCharText(code, set), text) << int{code};
  }
}

}  // namespace
}  // namespace mor
