/*
 * Runs the probe program on an X display and checks from outside what the real devices do. Screens
 * are compared pixel by pixel with a model, keys through the codes the probe prints, and sound
 * through the samples written to a file. Tests that press keys first wait until the stripes are
 * visible, since before that there is no window to receive them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "end_to_end/support/x_display.h"
#include "support/test_disk.h"

namespace mor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// What the probe should show.
struct Picture {
  std::array<Rgb, kPcColours> stripes{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  bool dot = false;
  Point corner;
  int scale = 1;

  Rgb At(Point at) const {
    // Checked before the division, which rounds toward zero: a point just left of the corner would
    // otherwise count as column 0.
    if (at.x < corner.x || at.y < corner.y) return 0;
    const int x = (at.x - corner.x) / scale;
    const int y = (at.y - corner.y) / scale;
    if (x >= kScreenWidth || y >= kScreenHeight) return 0;
    return dot && x == 5 && y == 301 ? 0xFFFFFF : stripes[x / 40];
  }
};

bool ComesToShow(const XDisplay& display, const Picture& picture) {
  // The whole screen has to match, the black around the picture included. It is tried again and
  // again because the window changes in its own time.
  return display.WaitForScreen([&](const Screenshot& shot) {
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.At({x, y}) != picture.At({x, y})) return false;
      }
    }
    return true;
  });
}

Command Probe(std::map<std::string, std::string> environment = {}) {
  return {.words = {MOR_PROBE}, .environment = std::move(environment)};
}

// What the probe prints for keys that are pressed while it has no time for them.
std::string ReportOf(const std::string& layout, const std::vector<std::string>& keys) {
  // Declared before the probe, so the display is still there when the probe is ended.
  const XDisplay display;
  display.SetLayout(layout);
  const ChildProcess probe = display.Start(Probe());
  if (!ComesToShow(display, {})) return "no window";
  // The stopped probe cannot read anything, so keys and shift changes pile up and their order is
  // put to the test. The final q ends it, which is why each report closes with 1071.
  probe.Signal(SIGSTOP);
  display.Press(keys);
  display.Press({"q"});
  probe.Signal(SIGCONT);
  EXPECT_EQ(probe.Wait(), 0);
  return probe.Output();
}

TEST(RealWindow, ShowsEveryChangeAtTheLargestWholeScale) {
  const XDisplay display(1400, 1000);
  const ChildProcess probe = display.Start(Probe());
  // 1400 by 1000 has room for 640 by 480 twice in both directions. The 1280 by 960 picture leaves
  // 120 and 40 pixels, half of them on each side.
  Picture picture{.corner = {60, 20}, .scale = 2};
  ASSERT_TRUE(ComesToShow(display, picture));

  display.Type("d");
  picture.dot = true;
  ASSERT_TRUE(ComesToShow(display, picture));

  display.Type("p");
  // The probe sets the colour to 63, 0, 32 in six bits. In eight bits 63 becomes FF, and 32
  // becomes 128 + 2, which is 82 in hex.
  picture.stripes[static_cast<int>(PcColour::kBrown)] = 0xFF0082;
  ASSERT_TRUE(ComesToShow(display, picture));

  display.Run({"xdotool", "search", "--name", "probe", "windowsize", "1000", "600"});
  // The window keeps its corner at (60, 20). Inside 1000 by 600 the picture fits once, with
  // margins of 180 and 60.
  picture.corner = {60 + 180, 20 + 60};
  picture.scale = 1;
  EXPECT_TRUE(ComesToShow(display, picture));
}

TEST(RealWindow, IsRepaintedWhenUncoveredAndForgetsKeysReleasedElsewhere) {
  const XDisplay display;
  const ChildProcess probe = display.Start(Probe());
  ASSERT_TRUE(ComesToShow(display, {}));
  display.Type("d");
  display.Run({"xdotool", "keydown", "alt"});
  ASSERT_TRUE(ComesToShow(display, {.dot = true}));
  {
    const ChildProcess cover = display.Start(Probe());
    // The stripes without a dot prove that the second window is on top, so the release of Alt goes
    // there and not to the first probe.
    ASSERT_TRUE(ComesToShow(display, {}));
    display.Run({"xdotool", "keyup", "alt"});
  }
  EXPECT_TRUE(ComesToShow(display, {.dot = true}));
  // The first probe saw Alt go down but not up, and still has to report a shift byte of 0.
  EXPECT_TRUE(WaitUntil([&] { return probe.Output() == "2064 (8) (0) "; })) << probe.Output();
}

TEST(RealKeys, ArriveAsBiosCodesInOrderWithTheShiftByte) {
  // Each code is the scan code followed by the character, so Shift+3 gives 04 with 23, the # sign.
  // The shift byte is in brackets and appears when it changes, before the key it applies to: 2 is
  // Shift, 4 Ctrl, 8 Alt, and A Shift with Alt.
  EXPECT_EQ(
      ReportOf("us", {"a", "shift+3", "3", "shift+alt", "alt+a", "alt+0", "ctrl+s", "ctrl+Return"}),
      "1E61 (2) 0423 (0) 0433 (2) (A) (8) (0) (8) 1E00 (0) (8) 8100 (0) (4) 1F13 (0) "
      "(4) 1C0A (0) 1071 ");
  EXPECT_EQ(
      ReportOf("us", {"Escape", "Up", "KP_End", "shift+Tab", "shift+F2", "ctrl+Left", "KP_7"}),
      "011B 4800 4F00 (2) 0F00 (0) (2) 6900 (0) (4) 7300 (0) (20) 0037 1071 ");
}

TEST(RealKeys, FollowTheLayout) {
  // Scan codes follow the letter and not its place: Alt+Z gives 2C, the Z of a US keyboard. A
  // character without a US key has scan code 0, like 84 for the a with dots. The section sign
  // arrives as a question mark, and the dead accent joins the e into 82.
  EXPECT_EQ(
      ReportOf("de", {"adiaeresis", "at", "backslash", "alt+z", "section", "dead_acute", "e"}),
      "0084 (8) 1040 (0) 005C (8) 2C00 (0) (2) 043F (0) 1282 1071 ");
}

TEST(RealProgram, ReportsAMissingDisplayAndNothingElse) {
  // The child gets no DISPLAY from the test's own environment. The last case names a video driver
  // that needs no display, and even that must not be accepted.
  for (const Command& command :
       {Probe(), Probe({{"DISPLAY", "/nowhere:0"}}), Probe({{"SDL_VIDEODRIVER", "offscreen"}})}) {
    const ChildProcess probe(command);
    EXPECT_EQ(probe.Wait(), 1);
    EXPECT_THAT(probe.Output(), HasSubstr("DISPLAY"));
    EXPECT_EQ(probe.Errors(), "");
  }
}

TEST(RealProgram, EndsOnASignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const XDisplay display;
    const ChildProcess probe = display.Start(Probe());
    ASSERT_TRUE(ComesToShow(display, {}));
    probe.Signal(signal);
    // Dying from the signal and exiting with this status look the same here, because ChildProcess
    // reports both as 128 plus the number: 130 for SIGINT.
    EXPECT_EQ(probe.Wait(), 128 + signal);
  }
}

// How many half periods there are of each length, in samples.
std::map<int, int> HalfPeriods(const Bytes& sound) {
  std::vector<std::int16_t> samples(sound.size() / 2);
  std::memcpy(samples.data(), sound.data(), samples.size() * 2);
  // Silence is dropped first, so each run of equal samples left is one half of a square wave.
  std::erase(samples, 0);
  std::map<int, int> counts;
  for (std::size_t start = 0, end = 0; start < samples.size(); start = end) {
    while (end < samples.size() && samples[end] == samples[start]) ++end;
    // At 2000 Hz a period has 24 samples and a half 12, so the 2400 samples of 50 ms give 200
    // runs.
    ++counts[static_cast<int>(end - start)];
  }
  return counts;
}

TEST(RealSpeaker, SoundsItsLastTonesOrIsSilentWithoutADevice) {
  const TestDisk disk;
  // The first driver writes the sound file, and the second run has no device, so the file still
  // holds the first run's tones at the end.
  for (const char* driver : {"disk", "missing"}) {
    const XDisplay display;
    const ChildProcess probe = display.Start(Probe({{"SDL_AUDIODRIVER", driver},
                                                    {"SDL_DISKAUDIOFILE", disk.Path("sound")},
                                                    {"SDL_DISKAUDIODELAY", "2"}}));
    ASSERT_TRUE(ComesToShow(display, {}));
    display.Type("q");
    EXPECT_EQ(probe.Wait(), 0);
    EXPECT_EQ(probe.Errors(), "");
  }
  // At 48000 samples a second: 2000 Hz for 50 ms, and 500 Hz for 100 ms.
  EXPECT_THAT(HalfPeriods(disk.ReadFile("sound")), ElementsAre(Pair(12, 200), Pair(48, 100)));
}

}  // namespace
}  // namespace mor
