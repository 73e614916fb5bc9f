#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "end_to_end/support/x_display.h"
#include "framework/display/cells.h"
#include "framework/zx/spectrum_screen.h"
#include "support/test_disk.h"

namespace mor {

// A user at the real programs. Every step waits for what it should bring, and throws when that does
// not come, since the keys that follow would only go astray.
class SuiteFixture : public testing::Test {
 protected:
  void Await(std::string_view text, const CellRect& area = kWholeDesk) const {
    display.AwaitText(text, area);
  }
  // In whatever shades, with its top left pixel at `corner`.
  void AwaitPicture(SpectrumScreen picture, Point corner) const;
  void AwaitNoPicture(SpectrumScreen picture, Point corner) const;
  // Answers the question behind Esc, and expects the launcher to be content.
  void Leave(const ChildProcess& launcher) const;

  TestDisk disk;
  XDisplay display;
};

}  // namespace mor
