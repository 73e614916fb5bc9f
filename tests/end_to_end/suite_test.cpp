/*
 * Installs the programs and takes one snapshot through them with nothing but keys: from the files
 * list into the catalogue, out to Fuse and back, then on to the index, the thumbnails and the
 * setup. The test waits for the screen to show the result of a step before it presses keys that
 * depend on it. Finally it reads the tables on disk to see that the new name was stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "end_to_end/support/suite_fixture.h"
#include "platform/dos/short_names.h"
#include "samples/pictures.h"

namespace mor {
namespace {

using testing::HasSubstr;

// Cells to search for text. Limiting a search to one window keeps a name that also stands in
// another from counting.
constexpr CellRect kInfos{2, 27, 42, 7};
constexpr CellRect kDatabase{2, 36, 42, 11};
constexpr Point kViewerPicture{368, 264};
constexpr Point kFusePicture{32, 24};

// Fuse may ignore SIGTERM, so it gets a limit that holds even when the test is killed.
constexpr std::string_view kConfiguration =
    "[Emulator-Brekka]\n"
    "<Commandline> = \"/usr/bin/timeout --foreground --signal=KILL 240 /usr/bin/fuse-sdl"
    " --no-sound --rom-48 /usr/share/spectrum-roms/opense.rom %P\"\n";

using InstalledSuite = SuiteFixture;

TEST_F(InstalledSuite, CataloguesASnapshotRunsItInFuseAndPassesThroughEveryProgram) {
  // Nothing leads to the programs but their standing side by side.
  const std::string prefix = disk.Path("my programs");
  const std::string build = MOR_BUILD_DIRECTORY;
  OutputOf({.words = {MOR_CMAKE, "--install", build + "/src", "--prefix", prefix}});
  OutputOf({.words = {build + "/make_samples", disk.Path("My Games")}});
  disk.WriteText("work/MORVIEW.CFG", kConfiguration);
  // Too long for DOS, and with blanks and brackets, so the windows show its short name.
  const std::string file = "Ringfall (1984).z80";
  const ScreenBytes picture = SamplePictureTitled("Ringfall").screen;

  const ChildProcess launcher = display.Start({
      .words = {prefix + "/bin/morshell", "/D=" + disk.Path("My Games").string(), "/F=" + file},
      .environment = {{"HOME", disk.Path()}},
      .directory = disk.Path("work"),
  });
  Await("OWLKEEP.Z80");
  display.Press({"Return"});
  AwaitPicture(picture, kViewerPicture);

  display.Press({"alt+d", "F2"});
  Await(PreferredShortName(file), kDatabase);
  // From the number over the file to the program name, the field that the typed text is meant for.
  display.Press({"Right", "Right"});
  display.Type("Saturn Run");
  display.Press({"Return"});
  Await("Saturn Run", kDatabase);

  display.Press({"alt+F2"});
  // Fuse draws the same picture at another place, so finding it here means that the emulator has
  // loaded the snapshot.
  AwaitPicture(picture, kFusePicture);
  // There is no window manager to do this.
  display.Run({"xdotool", "search", "--onlyvisible", "--name", "^Fuse", "windowfocus", "--sync"});
  display.Press({"F10"});
  AwaitNoPicture(picture, kFusePicture);  // Fuse asks whether it should exit.
  display.Press({"Return"});

  // After Fuse ends, the viewer has to come back with the same picture, file and record.
  AwaitPicture(picture, kViewerPicture);
  Await(PreferredShortName(file), kInfos);
  Await("Saturn Run", kDatabase);

  display.Press({"alt+F3"});
  Await("MORINDEX V.1.0");
  // Finding the new name in each program shows that they work on the same catalogue.
  Await("Saturn Run");
  display.Press({"shift+F4"});
  Await("MORTHUMB V.1.0");
  Await("Saturn Run");
  display.Press({"alt+F10"});
  Await("MORSETUP V.1.0");
  Await("/usr/bin/timeout");
  Leave(launcher);

  EXPECT_THAT(disk.ReadText("work/PROGNAME.TBL"), HasSubstr("Saturn Run"));
  EXPECT_THAT(disk.ReadText("work/PROGPATH.TBL"),
              HasSubstr("H:\\" + PreferredShortName("My Games")));
}

}  // namespace
}  // namespace mor
