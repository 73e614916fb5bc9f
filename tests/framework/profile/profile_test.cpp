#include "framework/profile/profile.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "support/test_disk.h"

namespace mor {

void PrintTo(const ProfileError& error, std::ostream* out) {
  *out << "line " << error.line << " code " << static_cast<int>(error.code);
}

namespace {

using enum ProfileErrorCode;

struct Settings {
  std::uint8_t colour = 0;
  bool flag = false;
  bool bit = false;
  std::uint8_t size = 64;
  std::int16_t offset = 0;
  std::array<std::uint16_t, 2> pair{};
  std::uint16_t unnamed = 0;
  std::int32_t line = 0;
  Real ratio = 1;
  std::string text = "old";
  std::array<std::string, 3> list{"x", "y", "z"};

  bool operator==(const Settings&) const = default;
};

class Profile : public testing::Test {
 protected:
  ProfileErrors Read(std::string_view text, std::size_t max_errors = 10) {
    disk.WriteText("A.INI", text);
    return ReadProfile(dos, "A.INI", profile, descriptors, max_errors).value();
  }

  std::string Write(const CommentCallback& comments = NoComments) {
    EXPECT_TRUE(WriteProfile(dos, "A.INI", profile, descriptors, comments));
    return disk.ReadText("A.INI");
  }

  StringValue ListValue(int n) { return {&settings.list.at(n), 4, PathChars}; }

  TestDisk disk;
  Dos dos{disk.Process()};
  Settings settings;
  const ProfileTemplate profile{"[Main]",
                                "Colour|,|Red|Yellow",
                                "Flag|,|No|Yes|Maybe",
                                "Bit",
                                "Size",
                                "Offset",
                                "Pair|to",
                                "",
                                "Line",
                                "Ratio",
                                "Text",
                                "List",
                                "[Other]",
                                "Nowhere"};
  std::vector<ProfileDescriptor> descriptors{
      Single(EnumValue{{&settings.colour}}),
      Single(BoolValue{&settings.flag}),
      Single(BoolValue{&settings.bit}),
      Single(ByteValue{&settings.size, 1}),
      Single(IntValue{&settings.offset, -100}),
      {.values = {WordValue{&settings.pair.at(0)}, WordValue{&settings.pair.at(1)}}},
      Single(WordValue{&settings.unnamed}),
      Single(LongValue{&settings.line}),
      Single(RealValue{.variable = &settings.ratio, .maximum = 10, .scale = 4}),
      Single(StringValue{&settings.text}),
      {.values = {ListValue(0), ListValue(1), ListValue(2)}},
      Single(ByteValue{}),
  };
};

TEST_F(Profile, ReadsEveryKindOfValueAndReportsTheRest) {
  const struct {
    std::string_view lines;  // From line 2 on.
    Settings expected;
    ProfileErrors errors;
  } cases[] = {
      {"  < cOLOUR>=yellowish", {.colour = 1}},
      {"<Flag> = Yesterday ; fine\r\n; <Bit> = 1", {.flag = true}},
      {"<Flag> = 1\n<Flag> = Maybe", {}, {{2, kInvalidValue}, {3, kInvalidValue}}},
      {"<Bit> = 1\n<Bit> = 2", {.bit = true}, {{3, kOutOfRange}}},
      {"<Size> = 9abc", {.size = 9}},
      {"<Size> = 300\n<Size> = 0\n\n<Size> = x",
       {},
       {{2, kOutOfRange}, {3, kOutOfRange}, {5, kInvalidValue}}},
      {"<Offset> = -7\n<Offset> = -101", {.offset = -7}, {{3, kOutOfRange}}},
      {"<Line> = 2.5\n<Line> = -0.1", {.line = 3}, {{3, kOutOfRange}}},
      {"<Line> = 2147483647\n<Line> = 3e9", {.line = 2147483647}, {{3, kOutOfRange}}},
      {"<Ratio> = 9.5\n<Ratio> = 11", {.ratio = 38}, {{3, kOutOfRange}}},

      {"<Pair> = 1 TO 2 to 3", {.pair = {1, 2}, .unnamed = 3}},
      {"<Pair> = 1 to \n; comment\n2\nto 3", {.pair = {1, 2}, .unnamed = 3}},
      {"<Pair> = to 2\n<Bit> = 1", {.bit = true, .pair = {0, 2}}},

      {"<Text> = #65\"B\"\"\" #67 ; comment", {.text = "AB\"C"}},
      {"<Text> = \"a,\" + \n \"b\"\n + \"c\"", {.text = "a,bc"}},
      {"<Text> = \"a\" +\n<Bit> = 1", {.bit = true, .text = "a"}},
      {"<Text> = \"\"", {.text = ""}},
      {"<Text> = \"open\n<Text> = #256\n<Text> = bare",
       {},
       {{2, kMalformedKey}, {3, kMalformedKey}, {4, kMalformedKey}}},
      {"<List> = \"a*b\", , \"abc\"+\"def\"", {.list = {"ab", "y", "abcd"}}},
      {"<List> = \"a\"\n<Bit> = 1", {.bit = true, .list = {"a", "y", "z"}}},

      {"<Bit> =\n<Bit > = 1", {}, {{2, kUnknownKey}, {3, kUnknownKey}}},
      {"<Bit> 1\n<> = 1", {}, {{2, kMalformedKey}, {3, kMalformedKey}}},
      {"[Other] ; note\n<Bit> = 1", {.bit = true}, {{2, kMalformedSection}, {2, kMalformedKey}}},
      {"[ Main]\n<Bit> = 1", {}, {{2, kUnknownSection}, {3, kUnknownKey}}},
      {"[OTHER]\n<Nowhere> = 1", {}, {{3, kNoVariable}}},
  };
  for (const auto& [lines, expected, errors] : cases) {
    settings = {};
    EXPECT_EQ(Read("[main]\n" + std::string(lines)), errors) << lines;
    EXPECT_TRUE(settings == expected) << lines;
  }
}

TEST_F(Profile, KeepsTheFirstErrors) {
  EXPECT_EQ(Read("[A]\n[B]\n", 1), (ProfileErrors{{1, kUnknownSection}}));
}

TEST_F(Profile, WritesAlignedLinesWithComments) {
  settings.offset = -7;
  settings.text = "a\"\t\x84";
  const auto comments = [](int section, int key) -> std::string {
    return section == 0 ? "One|Two" : section == 2 ? std::to_string(key) : "";
  };
  EXPECT_EQ(Write(comments),
            ";One\r\n"
            ";Two\r\n"
            "\r\n"
            "[Main]\r\n"
            "<Colour>  = Red   \r\n"
            "<Flag>    = No   \r\n"
            "<Bit>     = 0\r\n"
            "<Size>    =  64\r\n"
            "<Offset>  =     -7\r\n"
            "<Pair>    =     0to     0to     0\r\n"
            "<Line>    =           0\r\n"
            "<Ratio>   = 0.25\r\n"
            "<Text>    = \"a\"\"\"#9#132\r\n"
            "<List>    = \"x\", \"y\", \"z\"\r\n"
            "\r\n"
            ";0\r\n"
            "[Other]\r\n"
            ";1\r\n"
            "<Nowhere> = \r\n");
}

TEST_F(Profile, WritesALongStringInPieces) {
  settings.text = std::string(66, 'a') + std::string(66, 'b') + "c";
  const std::string pieces = "<Text>    = \"" + std::string(66, 'a') + "\"+\r\n            \"" +
                             std::string(66, 'b') + "\"+\r\n            \"c\"\r\n";
  EXPECT_NE(Write().find(pieces), std::string::npos);
}

TEST_F(Profile, AnyStringSurvivesWritingAndReading) {
  std::mt19937 random(1);
  constexpr std::string_view kAwkward = "\"\"\"#+;,<[ a1\t\r\n\xFF";
  for (std::size_t length = 0; length <= 255; length += 3) {
    std::string text;
    while (text.size() < length) text += kAwkward[random() % kAwkward.size()];
    settings.text = text;
    const std::string file = Write();
    settings.text = "lost";
    Read(file);
    ASSERT_EQ(settings.text, text) << file;
  }
}

TEST_F(Profile, LeavesOutReferenceValuesAndNotesTheKeysSeen) {
  std::string seen;
  std::uint16_t usual = 5;
  descriptors[5].references = {WordValue{&usual}};
  descriptors[1].SeenKeys = descriptors[5].SeenKeys = &seen;
  Read("[Main]\n<Pair> = 4 to 5\n<Flag> = No\n<Pair> = 4");
  EXPECT_EQ(seen, "\6\2");
  EXPECT_NE(Write().find("=     4to      to     0\r\n"), std::string::npos);
}

TEST_F(Profile, GetsThroughAnyBytes) {
  std::mt19937 random(2);
  const std::string sound = Write();
  constexpr std::string_view kMarks = "[]<>=+,;\"# \n";
  for (int round = 0; round < 300; ++round) {
    std::string damaged = sound;
    for (int i = 0; i < 20; ++i) {
      const char byte = i % 4 == 0 ? static_cast<char>(random()) : kMarks[random() % kMarks.size()];
      damaged.replace(random() % damaged.size(), random() % 2, i == 0 ? 300 : 1, byte);
    }
    EXPECT_LE(Read(damaged).size(), 10U);
    EXPECT_GE(settings.size, 1);
  }
}

TEST_F(Profile, AFailedWriteLeavesTheOldFile) {
  const std::string before = Write();
  settings.text = "new";
  for (const auto step : {FileOperation::kWrite, FileOperation::kSync, FileOperation::kRename}) {
    dos.SetFaultHook(FailEvery(step));
    EXPECT_FALSE(WriteProfile(dos, "A.INI", profile, descriptors));
    EXPECT_EQ(disk.ReadText("A.INI"), before);
  }
}

}  // namespace
}  // namespace mor
