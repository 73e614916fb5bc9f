/*
 * Checks the conversion between code page and Unicode, the console's output as captured from
 * stdout, and that the memory gauge reports a positive figure.
 */
#include "platform/devices/host_devices.h"

#include <gtest/gtest.h>

#include "platform/devices/code_page.h"

namespace mor {
namespace {

TEST(CodePage, EveryPrintableCodeComesBackFromUnicode) {
  for (int code = 0; code <= 255; ++code) {
    const bool printable = code >= ' ' && code != 127;
    if (printable) {
      EXPECT_EQ(CodePageOf(UnicodeOf(code)), code);
    }
  }
  EXPECT_EQ(CodePageOf(U'£'), 156);
  // Were "§" taken for the control code that looks like it, typing it would be Ctrl+U.
  for (const char32_t missing : {U'€', U'§', U'\n', U'\x7F'}) EXPECT_FALSE(CodePageOf(missing));
}

TEST(HostConsole, WritesPlainUtf8AndNeverSteersTheTerminal) {
  // The first Clear prints nothing, and the mode change and second Clear together only end the
  // unfinished line. An escape byte comes out as the arrow that the code page shows for it, so
  // "[2J" stays plain text.
  testing::internal::CaptureStdout();
  HostConsole console;
  console.Clear();
  console.Write("\a\xC9\xCD Kl\x84rung \x1B[2J");
  console.SetState({.mode = TextMode::kColour40});
  console.Clear();
  console.Write("end\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a╔═ Klärung ←[2J\nend\n");
}

TEST(HostMemoryGauge, FindsTheHostsFigure) { EXPECT_GT(HostMemoryGauge().AvailableMebibytes(), 0); }

}  // namespace
}  // namespace mor
