/*
 * Checks how command-line parameters are merged with the directory and file that the last program
 * left.
 */
#include "apps/common/start_options.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(StartOptions, ParametersOverrideWhereTheLastProgramLeftOff) {
  const std::pair<std::vector<std::string>, std::optional<StartOptions>> cases[] = {
      {{}, {{"C:\\OLD", "OLD.Z80"}}},
      {{"/d=d:\\games", "/f=jsw.z80"}, {{"D:\\GAMES", "JSW.Z80"}}},
      {{"/F=TWELVE12.CHR\\"}, {{"C:\\OLD", "TWELVE12.CHR\\"}}},
      {{"/F=D:\\A\\B\\X.TAP", "/D=E:\\"}, {{"D:\\A\\B", "X.TAP"}}},
      {{"/F=D:\\X.TAP"}, {{"D:\\", "X.TAP"}}},
      {{"/F=D:\\A\\B\\"}, {{"D:\\A", "B\\"}}},
      {{"/D=", "/F="}, {{"", ""}}},
      {{"/D=D:\\", "/X"}, std::nullopt},
      {{"GAME.Z80"}, std::nullopt},
  };
  for (const auto& [parameters, expected] : cases) {
    EXPECT_EQ(ParseStartOptions(parameters, {"C:\\OLD", "OLD.Z80"}), expected)
        << testing::PrintToString(parameters);
  }
}

}  // namespace
}  // namespace mor
