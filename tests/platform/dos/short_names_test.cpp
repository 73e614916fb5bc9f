/*
 * Pins down how host file names become DOS names of 8 and 3 characters. PreferredShortName depends
 * on the name alone, while ShortNameTable settles clashes between the names of one directory and
 * translates both ways. The results must not depend on the order in which the host lists its
 * files.
 */
#include "platform/dos/short_names.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace mor {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

// Catalogues hold these names. Were one of them to change, its record would lose its file.
TEST(ShortNames, AreFixedForGood) {
  // A name that already fits is only put in capitals. Otherwise up to four usable characters are
  // followed by "~" and a three-character tag, which depends on the exact host name: "Manic Miner"
  // and "manic miner" get different ones. An altered extension ends in "~", as "script" becomes
  // "SC~".
  const std::vector<std::pair<std::string, std::string>> cases{
      {"game.tap", "GAME.TAP"},
      {"Readme", "README"},
      {"screen$.scr", "SCREEN$.SCR"},
      {"Manic Miner (1983).tap", "MANI~K3F.TAP"},
      {"manic miner (1983).tap", "MANI~B0D.TAP"},
      {"ninechars.z80", "NINE~SBC.Z80"},
      {"a.b.sna", "AB~LY3.SNA"},
      {"run.script", "RUN~6HY.SC~"},
      {"game.tap ", "GAME~P9E.TA~"},
      {"game.", "GAME~L82"},
      {"Été.tap", "T~EKG.TAP"},
      {"日本.tap", "~G74.TAP"},
      {"a+b.tap", "AB~10R.TAP"},
      {"a|b\\c\n.tap", "ABC~TVQ.TAP"},
      {".config", "CONF~M17"},
      {"-x %S; $(id) 'é'.sna", "-X%S~VO9.SNA"},
  };
  for (const auto& [host_name, short_name] : cases) {
    EXPECT_EQ(PreferredShortName(host_name), short_name) << host_name;
  }
}

TEST(ShortNames, CollisionsAreResolvedAlikeInEveryDirectoryOrder) {
  // The names must start out sorted, because next_permutation stops after the last order; only
  // then are all 5,040 tried. "mani~k3f.tap" is itself a valid short name and keeps it, so "Manic
  // Miner (1983).tap" has to move to another tag.
  std::vector<std::string> host_names{"GAME.TAP",    "Game 253.tap",           "Game 360.tap",
                                      "Game.tap",    "Manic Miner (1983).tap", "game.tap",
                                      "mani~k3f.tap"};
  do {
    ASSERT_THAT(ShortNameTable(host_names).Names(),
                UnorderedElementsAre(
                    Pair("GAME.TAP", "GAME.TAP"), Pair("GAME~72W.TAP", "Game.tap"),
                    Pair("GAME~MB6.TAP", "game.tap"), Pair("GAME~4Q9.TAP", "Game 253.tap"),
                    Pair("GAME~45N.TAP", "Game 360.tap"), Pair("MANI~K3F.TAP", "mani~k3f.tap"),
                    Pair("MANI~QTL.TAP", "Manic Miner (1983).tap")));
  } while (std::next_permutation(host_names.begin(), host_names.end()));
}

TEST(ShortNames, AllStayReachableWhenThreeDigitsRunOut) {
  // Three digits or capital letters give 36 * 36 * 36 = 46,656 tags, too few for these names,
  // which all begin with "GAME".
  std::vector<std::string> host_names(50'000);
  for (std::size_t n = 0; n < host_names.size(); ++n) {
    host_names[n] = "Game " + std::to_string(n) + ".tap";
  }
  const ShortNameTable table(host_names);
  for (const std::string& host_name : host_names) {
    // A missing short name becomes an empty string, which fails the check for ".TAP" below.
    const std::string short_name = table.ShortNameOf(host_name).value_or("");
    ASSERT_TRUE(IsShortName(short_name) && short_name.ends_with(".TAP")) << host_name;
    // Leading back to the right file also proves that no two files share a short name.
    ASSERT_EQ(table.HostNameOf(short_name), host_name);
  }
}

}  // namespace
}  // namespace mor
