/*
 * Builds emulator command lines from a configured text and the names of a game, and compares the
 * finished strings. The cases cover which placeholders are known, what stays as typed and where
 * the result is cut.
 */
#include "framework/files/command_line.h"

#include <gtest/gtest.h>

#include <utility>

namespace mor {
namespace {

TEST(CommandLine, FillsInThePlaceholders) {
  const Placeholders game{.full_name = "C:\\GAMES\\A.TAP",
                          .directory = "C:\\GAMES",
                          .file_name = "A.TAP",
                          .loader_name = "LOAD.Z80",
                          .special_data = "Joystick|Hello|What?"};
  // The special data is split at the bars, so %U2 is Hello. At most three digits are read, so
  // %U0012 is part 1 followed by a 2. Missing parts give nothing.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/usr/bin/fuse-sdl %P %P", "/usr/bin/fuse-sdl C:\\GAMES\\A.TAP C:\\GAMES\\A.TAP"},
      {"/T%F /D%D /R%T", "/TA.TAP /DC:\\GAMES /RLOAD.Z80"},
      {"%S", "Joystick|Hello|What?"},
      {"%U2X %U3", "HelloX What?"},
      {"%U0012", "Joystick2"},
      {"<%U4%U0%U999%U>", "<>"},
      {"%p %X %%F 50%", "%p %X %A.TAP 50%"},
  };
  for (const auto& [configured, expected] : cases) {
    EXPECT_EQ(BuildEmulatorCommandline(configured, game), expected);
  }
}

TEST(CommandLine, InsertsNamesLiterally) {
  // The names themselves look like placeholders, so a second pass over inserted text would change
  // the result.
  const Placeholders game{.full_name = "C:\\%D\\%S.TAP",
                          .directory = "C:\\%D",
                          .file_name = "%S.TAP",
                          .loader_name = "%U1%",
                          .special_data = "-x"};
  EXPECT_EQ(BuildEmulatorCommandline("%P %D %F %TS %U1", game),
            "C:\\%D\\%S.TAP C:\\%D %S.TAP %U1%S -x");
}

TEST(CommandLine, IsCutAt255Characters) {
  const std::string special(200, 's');
  // Two copies would make 400 characters.
  EXPECT_EQ(BuildEmulatorCommandline("%S%S", {.special_data = special}), std::string(255, 's'));
}

}  // namespace
}  // namespace mor
