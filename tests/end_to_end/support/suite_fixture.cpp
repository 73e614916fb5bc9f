/*
 * Compares a screenshot pixel by pixel with a Spectrum picture, for tests that drive real programs
 * by keys. ColourAt decodes the expected pixel and NearestColour brings the shown one to the same
 * eight colours, so that Shows can compare them. The fixture's steps hand such conditions to the
 * display, which waits and throws.
 */
#include "end_to_end/support/suite_fixture.h"

#include <gmock/gmock.h>

namespace mor {
namespace {

Colour ColourAt(SpectrumScreen picture, Point at) {
  const Attribute attribute = DecodeAttribute(picture[AttributeOffset(at.x / 8, at.y / 8)]);
  // The high bit is the leftmost pixel: x = 10 reads byte 1 of the row and shifts it by 2, which
  // tests 0x20.
  const bool is_ink = (picture[PixelRowOffset(at.y) + at.x / 8] << at.x % 8 & 0x80) != 0;
  return is_ink ? attribute.ink : attribute.paper;
}

// The bits of a Spectrum colour are its blue, red and green.
Colour NearestColour(Rgb pixel) {
  // A channel counts as lit from 128 upwards, so 0xFF0000 gives 2.
  const auto lit = [&](int shift) { return pixel >> (shift + 7) & 1; };
  return static_cast<Colour>(lit(0) | lit(16) << 1 | lit(8) << 2);
}

bool Shows(const Screenshot& shot, SpectrumScreen picture, Point corner) {
  for (int y = 0; y < kSpectrumRows * 8; ++y) {
    for (int x = 0; x < kSpectrumColumns * 8; ++x) {
      const Colour shown = NearestColour(shot.At({corner.x + x, corner.y + y}));
      if (shown != ColourAt(picture, {x, y})) return false;
    }
  }
  return true;
}

}  // namespace

void SuiteFixture::AwaitPicture(SpectrumScreen picture, Point corner) const {
  display.AwaitScreen("the picture",
                      [&](const Screenshot& shot) { return Shows(shot, picture, corner); });
}

void SuiteFixture::AwaitNoPicture(SpectrumScreen picture, Point corner) const {
  display.AwaitScreen("the picture to go",
                      [&](const Screenshot& shot) { return !Shows(shot, picture, corner); });
}

void SuiteFixture::Leave(const ChildProcess& launcher) const {
  display.Press({"Escape"});
  Await("return to DOS (y/n)");
  display.Press({"y"});
  EXPECT_EQ(launcher.Wait(), 0) << launcher.Errors();
  EXPECT_THAT(launcher.Output(), testing::EndsWith("\nNo errors!\n"));
}

}  // namespace mor
