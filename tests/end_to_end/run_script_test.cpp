/*
 * Runs the start script in a small checkout on a temporary disk, with the home directory there
 * too, and watches the screen for what it opens. The release build under test is linked in, so
 * nothing is compiled. Runs within a test build on each other, because the directory last shown
 * and the drive letters given out have to survive from one to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "end_to_end/support/suite_fixture.h"

namespace mor {
namespace {

using testing::HasSubstr;

// More than DOS can hold.
const std::string kDeep =
    "the loft/behind the tank/a trunk/with a lid/a shoebox/in brown paper/"
    "tied with string/and a label/";

// The script in a checkout whose release build is the build under test.
class RunScript : public SuiteFixture {
 protected:
  RunScript() {
    // This build script does nothing but leave a file in the home directory, which shows whether
    // the run got as far as building.
    disk.WriteScript("checkout/scripts/build", "touch \"$HOME/built\"");
    std::filesystem::copy(MOR_SOURCE_DIRECTORY "/scripts/run", disk.Path("checkout/scripts"));
    disk.MakeDirectory("checkout/build");
    std::filesystem::create_directory_symlink(MOR_BUILD_DIRECTORY,
                                              disk.Path("checkout/build/release"));
  }

  ChildProcess Start(std::vector<std::string> arguments = {}) const {
    // Both the script's path and relative arguments count from the working directory set below.
    arguments.insert(arguments.begin(), "checkout/scripts/run");
    return display.Start({
        .words = std::move(arguments),
        .environment = {{"HOME", disk.Path()}, {"XDG_DATA_HOME", data_home}},
        .directory = disk.Path(),
    });
  }

  void Visit(std::vector<std::string> arguments, const std::vector<std::string>& sights) const {
    const ChildProcess suite = Start(std::move(arguments));
    for (const std::string& sight : sights) Await(sight);
    Leave(suite);
  }

  // Read at each start, so a test that wants another place sets it before its first run.
  std::string data_home;
};

TEST_F(RunScript, OpensTheSamplesFirstThenWhatItIsGivenThenWhereItWasLeft) {
  // The leading dash and the blank check that the name is taken as one directory and not as an
  // option.
  disk.WriteText("-my games/MINE.SCR", "");
  {
    const ChildProcess suite = Start();
    Await("S:\\");
    Await("OWLKEEP");
    display.Press({"alt+F10"});
    Await("MORSETUP V.1.0");
    Leave(suite);
  }
  EXPECT_TRUE(disk.Exists("built"));
  EXPECT_TRUE(disk.Exists(".local/share/morview/DATABASE.TBL"));
  // Removed to show at the end that later runs do not put the samples back.
  ASSERT_TRUE(std::filesystem::remove(disk.Path(".local/share/morview/samples/OWLKEEP.Z80")));

  Visit({"-my games"}, {"MORVIEW V.1.0", "MINE"});
  Visit({}, {"MINE"});
  EXPECT_FALSE(disk.Exists(".local/share/morview/samples/OWLKEEP.Z80"));
}

TEST_F(RunScript, GivesDeepDirectoriesDriveLettersThatLast) {
  data_home = disk.Path(kDeep + "data");
  disk.WriteText(kDeep + "first/FIRST.SCR", "");
  disk.WriteText(kDeep + "first/inner/INNER.SCR", "");
  disk.WriteText(kDeep + "second/SECOND.SCR", "");

  // The first deep directory gets Y and the second X. Going to a directory inside the first finds
  // Y again instead of using up a third letter, and a run without arguments returns there.
  Visit({kDeep + "first"}, {"Y:\\", "FIRST"});
  Visit({disk.Path(kDeep + "second/")}, {"X:\\", "SECOND"});
  Visit({kDeep + "first/inner"}, {"Y:\\INNER"});
  Visit({}, {"Y:\\INNER"});
  EXPECT_TRUE(disk.Exists(kDeep + "data/morview/DATABASE.TBL"));
}

TEST_F(RunScript, RefusesWhatIsNoDirectoryBeforeItBuilds) {
  disk.WriteText("GAME.Z80", "");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"no such"}, "there is no directory no such"},
      {{"GAME.Z80"}, "GAME.Z80 is not a directory"},
      {{"My", "Games"}, "Usage:"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const ChildProcess script = Start(arguments);
    // An empty result would mean that the script is still running, so Optional also demands that
    // it has ended.
    EXPECT_THAT(script.Wait(), testing::Optional(testing::Ne(0)));
    EXPECT_THAT(script.Errors(), HasSubstr(complaint));
  }
  // None of the three may have reached the build.
  EXPECT_FALSE(disk.Exists("built"));
}

}  // namespace
}  // namespace mor
