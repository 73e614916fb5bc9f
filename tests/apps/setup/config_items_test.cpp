/*
 * Checks the list of lines that is built from a profile template and its descriptors: its layout,
 * how typed text is parsed, and a shortage of memory. Items work on the fixture's variables
 * through the descriptors' pointers, so rendering an item after parsing shows what was stored.
 */
#include "apps/setup/config_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/failing_allocations.h"

namespace mor {
namespace {

class Items : public testing::Test {
 protected:
  Items() { EXPECT_TRUE(BuildConfigItems(profile, descriptors, /*separators=*/true, items)); }

  // Items count from 1, and section heads and the blank separator count too, which makes the first
  // List value item 10.
  const ConfigItem& Item(int n) const { return *RecordListItem(items, n); }

  // The words are numbered from 0, so 2 lies past Red and Blue and the item renders with nothing
  // after its equals sign.
  std::uint8_t colour = 2;
  bool flag = false;
  std::uint8_t size = 64;
  std::int16_t offset = -7;
  std::int32_t line = 70000;
  Real ratio = Real(2.5);
  std::array<std::string, 2> list{"a\"b", ""};

  const ProfileTemplate profile{
      "[One]", "Colour|,|Red|Blue", "Flag|,|No|Yes", "Size", "", "Line", "Ratio", "[Two]", "List"};
  // One for each template line that is not a section, in the same order. The empty line after Size
  // has a descriptor of its own, whereas List has one descriptor with two values.
  const std::vector<ProfileDescriptor> descriptors{
      Single(EnumValue{{&colour}}),
      Single(BoolValue{&flag}),
      Single(ByteValue{&size, 1}),
      Single(IntValue{&offset, -100}),
      Single(LongValue{&line}),
      Single(RealValue{.variable = &ratio, .scale = 4}),
      {.values = {StringValue{&list.at(0), 4, PathChars}, StringValue{&list.at(1)}}},
  };
  ConfigItems items;
};

TEST_F(Items, FollowTheTemplate) {
  std::vector<std::string> lines;
  std::vector<int> help_numbers;
  for (const ConfigItem& item : items) {
    lines.push_back(RenderItemLine(item));
    help_numbers.push_back(item.TemplateLine());
  }
  EXPECT_THAT(lines, testing::ElementsAre("[One]",                //
                                          "  <Colour> = ",        //
                                          "  <Flag>   = No",      //
                                          "  <Size>   = 64",      //
                                          "  <Size>   = -7",      //
                                          "  <Line>   = 70000",   //
                                          "  <Ratio>  = 2.5",     //
                                          "",                     //
                                          "[Two]",                //
                                          "  <List> = \"a\"b\"",  //
                                          "         , \"\""));
  EXPECT_THAT(help_numbers, testing::ElementsAre(1, 2, 3, 4, 4, 6, 7, 0, 8, 9, 9));
  EXPECT_EQ(RenderItemLine(Item(11), /*key_on_every_value=*/true), "  <List> = \"\"");
}

TEST_F(Items, StoreWhatIsTypedOrRefuseIt) {
  const struct {
    int item;
    std::string_view typed;
    bool accepted;
    std::string_view line_end;
  } cases[] = {
      {1, "1", false, "[One]"},
      {2, "blueish", true, "= Blue"},
      {3, "1", false, "= No"},
      {3, "yes", true, "= Yes"},
      {4, " 3,9", true, "= 3"},
      {4, "1e2", true, "= 100"},
      {4, "256", false, "= 100"},
      {4, "0.5", false, "= 100"},
      {4, "x", false, "= 100"},
      {5, "-99.9", true, "= -99"},
      {6, "2147483648", false, "= 70000"},
      {7, "0.125", true, "= 0.125"},
      {10, "\"a* b\" #67\"def\"", true, "= \"abCd\""},
      {10, "\"open", false, "= \"abCd\""},
      {10, "bare", true, "= \"\""},
  };
  // The cases build on each other: once 1e2 has stored 100, the refused 256 must leave 100. In the
  // abCd case the asterisk and the blank are dropped, #67 gives the C, and the limit of 4
  // characters cuts off the rest.
  for (const auto& [item, typed, accepted, line_end] : cases) {
    EXPECT_EQ(ParseItemValue(Item(item), typed), accepted) << typed;
    EXPECT_THAT(RenderItemLine(Item(item)), testing::EndsWith(std::string(line_end))) << typed;
  }
}

TEST_F(Items, CannotBeBuiltWithoutMemory) {
  ConfigItems more;
  // Refuses allocations from the size of four items upwards, so the build has to report the
  // shortage by its result.
  const auto shortage = FailingAllocations::OfAtLeast(4 * sizeof(ConfigItem));
  EXPECT_FALSE(BuildConfigItems(profile, descriptors, /*separators=*/true, more));
}

}  // namespace
}  // namespace mor
