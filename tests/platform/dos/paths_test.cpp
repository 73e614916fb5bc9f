/*
 * Checks how Dos maps host paths to drives and short names and back again. The fixture lays out a
 * small tree in which the home directory, drive H, lies inside drive D, and most tests build a Dos
 * from the prepared process_. They cover full paths, the directory of each drive, listings,
 * command line parameters and the search path. Some results depend on order, since a listing ties
 * short names to files until the next one.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"
#include "support/test_disk.h"

namespace mor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Key;
using Texts = std::vector<std::string>;

class Paths : public testing::Test, public TestDisk {
 protected:
  Paths() {
    WriteText("home/My Games/Manic Miner (1983).tap", "miner");
    WriteText("home/.config/morview.cfg", "hidden");
    WriteText("tapes/game.tap", "game");
    // Paths below this directory come out under H: and not D:, because the deepest matching drive
    // is chosen.
    process_.environment["HOME"] = Path("home");
  }

  std::string Host(std::string_view name) const { return Path(name); }

  static std::string Contents(const Dos& dos, std::string_view path) {
    const std::optional<Bytes> bytes = dos.ReadFile(path, 100);
    return bytes ? std::string(AsText(*bytes)) : "<none>";
  }

  static std::map<std::string, DirectoryEntry> Listing(Dos& dos) {
    std::map<std::string, DirectoryEntry> listing;
    // The map sorts the entries by name, so the tests don't depend on the order of the host's
    // directory.
    for (const DirectoryEntry& entry : dos.ListDirectory()) listing[entry.name] = entry;
    return listing;
  }

  // Tests change this before they build the Dos that is to see the change.
  HostProcess process_ = Process();
};

TEST_F(Paths, EverySpellingHasOneFullFormThatAnotherProcessResolves) {
  // Two names now differ only in case. The one already in capitals keeps GAME.TAP, and "game.tap"
  // has to take GAME~MB6.TAP.
  WriteText("tapes/GAME.TAP", "twin");
  WriteText("back\\slash/x.tap", "slanted");
  const std::string miner = "H:\\MYGA~8N5\\MANI~K3F.TAP";
  // "nothing\.." cancels out although no such directory exists, and ".." at a root stays there. A
  // path ends at a zero byte, which is why one case gives its length. An unknown drive such as Q:
  // is still put into full form, though nothing can be read from it.
  const struct {
    std::string path, full, contents = "<none>";
  } cases[] = {
      {Host("home/My Games/Manic Miner (1983).tap"), miner, "miner"},
      {Host("home") + "\\my games\\MANIC MINER (1983).TAP", miner, "miner"},
      {"~/My Games/mani~k3f.tap", miner, "miner"},
      {"d:home\\.\\nothing\\..\\myga~8n5\\\\mani~k3f.tap", miner, "miner"},
      {Host("home/../tapes/game.tap"), "D:\\TAPES\\GAME~MB6.TAP", "game"},
      {"\\..\\tapes\\Game.Tap", "D:\\TAPES\\GAME.TAP", "twin"},
      {"h:.config/morview.cfg", "H:\\CONF~M17\\MORVIEW.CFG", "hidden"},
      {Host("back\\slash/x.tap"), "D:\\BACK~XHP\\X.TAP", "slanted"},
      {Host("home/My Games/"), "H:\\MYGA~8N5"},
      {Host("home/my catalogue.table"), "H:\\MYCATALO.TAB"},
      {std::string("tapes\\game.tap\0x", 16), "D:\\TAPES\\GAME.TAP", "twin"},
      {"q:games\\..\\x.tap", "Q:\\X.TAP"},
      {"/", "C:\\"},
  };
  for (const auto& test : cases) {
    // A new Dos for each check makes sure that no earlier listing or look-up helps. The full form
    // must also give itself when resolved again, since other processes receive it.
    EXPECT_EQ(Dos(process_).FullPath(test.path), test.full);
    EXPECT_EQ(Dos(process_).FullPath(test.full), test.full);
    EXPECT_EQ(Contents(Dos(process_), test.path), test.contents) << test.path;
    EXPECT_EQ(Contents(Dos(process_), test.full), test.contents) << test.full;
  }
}

TEST_F(Paths, ANewFileWithALongNameIsFoundAgainByThatName) {
  Dos dos(process_);
  // No file has this long name yet, so the new one is cut to 8 and 3 characters without a "~" tag.
  // Later the long name must lead to the cut one.
  ASSERT_TRUE(dos.ReplaceFile(Host("home/my catalogue.table"), AsBytes("new")));
  EXPECT_EQ(ReadText("home/MYCATALO.TAB"), "new");
  EXPECT_EQ(Contents(dos, Host("home/my catalogue.table")), "new");
}

TEST_F(Paths, EachDriveKeepsItsDirectoryAndNoneIsATrap) {
  fs::create_directory_symlink(Path("home/My Games"), Path("tapes/link"));
  // A drive whose directory is missing isn't listed and can't be entered.
  process_.environment["MOR_DRIVE_Z"] = Path("missing");
  Dos dos(process_);
  EXPECT_EQ(dos.DriveLetters(), "CDH");

  // A bare drive letter returns to the directory last used on that drive, as "H:" does after the
  // visit to D: and C:. From "tapes\link" the step ".." leads back to TAPES and not to the parent
  // of the link's target.
  const std::vector<std::pair<std::string, std::string>> walk{{"home", "H:\\"},
                                                              {"..", "H:\\"},
                                                              {"My Games", "H:\\MYGA~8N5"},
                                                              {"D:", "D:\\"},
                                                              {"tapes\\link", "D:\\TAPES\\LINK"},
                                                              {"..", "D:\\TAPES"},
                                                              {"c:", "C:\\"},
                                                              {"H:", "H:\\MYGA~8N5"},
                                                              {"", "H:\\MYGA~8N5"},
                                                              {"d:", "D:\\TAPES"}};
  for (const auto& [step, directory] : walk) {
    EXPECT_TRUE(dos.ChangeDirectory(step)) << step;
    EXPECT_EQ(dos.CurrentDirectory(), directory) << step;
  }
  for (const char* refused : {"game.tap", "missing", "A:", "Z:\\"}) {
    EXPECT_FALSE(dos.ChangeDirectory(refused)) << refused;
  }
  EXPECT_EQ(dos.CurrentDirectory(), "D:\\TAPES");

  // The directory remembered for H: is gone, so entering the drive must fall back to its root
  // instead of failing.
  fs::remove_all(Path("home/My Games"));
  EXPECT_TRUE(dos.ChangeDirectory("H:"));
  EXPECT_EQ(dos.CurrentDirectory(), "H:\\");
}

TEST_F(Paths, ADriveWhoseRootIsALinkIsRecognisedByEitherName) {
  fs::create_directory_symlink("tapes", Path("shortcut"));
  process_.environment["MOR_DRIVE_E"] = "shortcut/";
  const Dos dos(process_);
  EXPECT_EQ(dos.FullPath(Host("tapes/game.tap")), "E:\\GAME.TAP");
  EXPECT_EQ(dos.FullPath(Host("shortcut/game.tap")), "E:\\GAME.TAP");
  // "tapes2" begins with the same letters as drive E's root but isn't inside it; only whole path
  // components may match.
  EXPECT_EQ(dos.FullPath(Host("tapes2")), "D:\\TAPES2");
}

TEST_F(Paths, ADirectoryOfMoreThan67CharactersIsRefused) {
  // These are 63 characters; with "D:\" and "8" the directory has exactly 67, with "88" one too
  // many.
  const std::string deep = "11111111/22222222/33333333/44444444/55555555/66666666/77777777/";
  MakeDirectory(deep + "8");
  MakeDirectory(deep + "88");
  Dos dos(process_);
  EXPECT_EQ(dos.StartError(), "");
  EXPECT_FALSE(dos.ChangeDirectory(deep + "88"));
  EXPECT_TRUE(dos.ChangeDirectory(deep + "8"));
  EXPECT_EQ(dos.CurrentDirectory().size(), kMaxDirectory);

  process_.working_directory = Path(deep + "88");
  EXPECT_THAT(Dos(process_).StartError(), testing::HasSubstr("MOR_DRIVE_"));
  // A drive of its own shortens the path to its root, so the same working directory becomes
  // acceptable.
  process_.environment["MOR_DRIVE_E"] = process_.working_directory;
  EXPECT_EQ(Dos(process_).StartError(), "");
}

TEST_F(Paths, AListingShowsVisibleFilesAndDirectoriesOnly) {
  WriteText("tapes/.hidden", "");
  WriteText("tapes/huge.tap", "");
  // The size exceeds the largest 32-bit signed number, 2,147,483,647, and has to be capped there
  // instead of turning negative.
  fs::resize_file(Path("tapes/huge.tap"), 3'000'000'000);
  fs::create_symlink("game.tap", Path("tapes/link.tap"));
  // Broken links, devices and pipes must not be listed, whereas the link to a regular file appears
  // with the size of its target.
  fs::create_symlink("gone.tap", Path("tapes/broken.tap"));
  fs::create_symlink("/dev/null", Path("tapes/device.tap"));
  mkfifo(Host("tapes/pipe.tap").c_str(), 0600);
  Dos dos(process_);
  // The root of a drive has no ".." entry, unlike the directory below.
  EXPECT_THAT(Listing(dos), ElementsAre(Key("HOME"), Key("TAPES")));

  dos.ChangeDirectory("TAPES");
  auto listing = Listing(dos);
  EXPECT_THAT(listing, ElementsAre(Key(".."), Key("GAME.TAP"), Key("HUGE.TAP"), Key("LINK.TAP")));
  EXPECT_TRUE(listing[".."].is_directory);
  EXPECT_EQ(listing["LINK.TAP"].size, 4);
  EXPECT_EQ(listing["HUGE.TAP"].size, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(listing["GAME.TAP"].time, dos.Open("GAME.TAP")->Time());
  // Opening a pipe for reading would normally wait for a writer, so it must be refused without
  // hanging.
  EXPECT_FALSE(dos.Open("PIPE.TAP"));
  EXPECT_FALSE(dos.Open(".."));
}

TEST_F(Paths, AListedNameMeansTheListedFileUntilTheNextListing) {
  Dos dos(process_);
  dos.ChangeDirectory("TAPES");
  dos.ListDirectory();
  // On its own this file would have the better claim to GAME.TAP, but the listing has already
  // given that name to "game.tap".
  WriteText("tapes/GAME.TAP", "newcomer");

  EXPECT_EQ(Contents(dos, "D:\\TAPES\\GAME.TAP"), "game");
  EXPECT_TRUE(dos.DeleteFile("GAME.TAP"));
  // The second deletion must fail and not hit the newcomer, which no listing has shown yet.
  EXPECT_FALSE(dos.DeleteFile("GAME.TAP"));
  dos.ListDirectory();
  EXPECT_EQ(Contents(dos, "GAME.TAP"), "newcomer");
}

TEST_F(Paths, ALookUpSeesNewFilesHoweverSoonOrLateTheyCome) {
  const Dos dos(process_);
  for (int n = 0; n < 20; ++n) {
    // Most files appear right after a failed look-up, when the directory's time stamp may not have
    // moved on; the two pauses cover files that come later. A remembered directory must not hide
    // either kind.
    if (n % 10 == 9) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(dos.FileExists("NEW" + std::to_string(n)));
    WriteText("new" + std::to_string(n), "");
    EXPECT_TRUE(dos.FileExists("NEW" + std::to_string(n)));
  }
}

TEST_F(Paths, ParametersArriveInAFormThatSurvivesASecondConversion) {
  const std::string games = Host("home/My Games");
  // "/F=" is resolved in the directory that "/D=" names, whichever comes first. In TAPES "Game
  // 253.tap" holds GAME~4Q9.TAP, so "Game 360.tap" becomes GAME~45N.TAP; without "/D=" it isn't
  // found and gets GAME~4Q9.TAP, the name it would have alone.
  const std::vector<std::pair<Texts, Texts>> cases{
      {{":/d=" + games, "/f=Manic Miner (1983).tap"}, {":/d=H:\\MYGA~8N5", "/f=MANI~K3F.TAP"}},
      {{"/F=Game 360.tap", "/D=tapes/"}, {"/F=GAME~45N.TAP", "/D=D:\\TAPES"}},
      {{"/F=Game 360.tap"}, {"/F=GAME~4Q9.TAP"}},
      {{"/F=" + games + "/Manic Miner (1983).tap"}, {"/F=H:\\MYGA~8N5\\MANI~K3F.TAP"}},
      {{"/D=h:", "/F=My Games/"}, {"/D=H:\\", "/F=MYGA~8N5\\"}},
      {{"/D=C:\\NO\\SUCH", "/F=", "/x"}, {"/D=C:\\NO\\SUCH", "/F=", "/x"}},
  };
  WriteText("tapes/Game 253.tap", "");
  WriteText("tapes/Game 360.tap", "");
  for (const auto& [given, expected] : cases) {
    // The expected form is fed in again as input, since a program may pass its converted
    // parameters on to another.
    for (const Texts& arguments : {given, expected}) {
      process_.arguments = arguments;
      EXPECT_EQ(Dos(process_).Parameters(), expected);
    }
  }
}

TEST_F(Paths, FilesAreSearchedHereThenBesideTheProgramThenAlongPath) {
  process_.program_directory = Path("home/.config");
  // Both ":" and ";" separate entries, yet the colon in "D:\TAPES" must not. Missing and empty
  // entries are dropped.
  process_.environment["PATH"] = "/no/such::" + Host("home/My Games") + ":D:\\TAPES;home";
  Dos dos(process_);
  const std::string path = dos.SearchPath();
  EXPECT_EQ(path, "H:\\CONF~M17;H:\\MYGA~8N5;D:\\TAPES;H:\\");

  WriteText("home/morview.cfg", "");
  WriteText("home/last.txt", "");
  EXPECT_EQ(dos.SearchFile("MORVIEW.CFG", path), "H:\\CONF~M17\\MORVIEW.CFG");
  EXPECT_EQ(dos.SearchFile("LAST.TXT", path), "H:\\LAST.TXT");
  EXPECT_EQ(dos.SearchFile("TAPES", path), std::nullopt);
  WriteText("morview.cfg", "");
  // The current directory comes first although the path doesn't contain it, and the name is then
  // returned without a directory.
  EXPECT_EQ(dos.SearchFile("MORVIEW.CFG", path), "MORVIEW.CFG");
}

TEST_F(Paths, VariablesAreFoundInAnyCaseButTheExactOneFirst) {
  process_.environment.insert({{"games", "lower"}, {"Tmp", "mixed"}, {"TMP", "upper"}});
  const Dos dos(process_);
  EXPECT_EQ(dos.GetEnv("GAMES"), "lower");
  // "Tmp" would match as well, so this shows that the exact spelling is preferred.
  EXPECT_EQ(dos.GetEnv("TMP"), "upper");
  EXPECT_EQ(dos.GetEnv("UNSET"), "");
}

}  // namespace
}  // namespace mor
