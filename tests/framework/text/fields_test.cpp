#include "framework/text/fields.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(Fields, EveryViewOfAFieldStringAgrees) {
  const struct {
    std::string text;
    std::vector<std::string_view> fields;
    int widest, characters;
    std::string without_first, without_empty;
  } cases[] = {
      {"", {""}, 0, 0, "", ""},
      {"red", {"red"}, 3, 3, "", "red"},
      {"a|bc|", {"a", "bc", ""}, 2, 3, "bc|", "a|bc"},
      {"|a||bcd", {"", "a", "", "bcd"}, 3, 4, "a||bcd", "a|bcd"},
      {"||", {"", "", ""}, 0, 0, "|", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(SplitFields(test.text), test.fields);
    const int count = FieldCount(test.text);
    for (int n = 1; n <= count; ++n) EXPECT_EQ(GetField(test.text, n), test.fields.at(n - 1));
    EXPECT_EQ(GetField(test.text, 0), test.fields[0]);
    EXPECT_EQ(GetField(test.text, count + 1), "");
    EXPECT_EQ(WidestField(test.text), test.widest);
    EXPECT_EQ(FieldCharCount(test.text), test.characters);

    std::string text = test.text;
    EXPECT_EQ(DropFirstField(text), !test.text.empty());
    EXPECT_EQ(text, test.without_first);
    text = test.text;
    DropEmptyFields(text);
    EXPECT_EQ(text, test.without_empty);
  }
  EXPECT_EQ(GetFieldBy("a|b;c|d", 2, ';'), "c|d");
}

}  // namespace
}  // namespace mor
