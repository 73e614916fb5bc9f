#include "end_to_end/support/suite_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "support/screen_reader.h"

namespace mor {
namespace {

// Text is read by its shapes, so it does not matter which number a colour gets.
std::string TextOf(const Screenshot& shot, const CellRect& area) {
  Image image{.width = shot.width, .height = shot.height};
  std::vector<Rgb> colours;
  for (const Rgb pixel : shot.pixels) {
    const auto number = std::find(colours.begin(), colours.end(), pixel) - colours.begin();
    if (number == std::ssize(colours)) colours.push_back(pixel);
    image.pixels.push_back(static_cast<PcColour>(number % kPcColours));
  }
  Graphics graphics;
  graphics.PutImage({0, 0}, image);
  return ScreenPage(graphics, area);
}

Colour ColourAt(SpectrumScreen picture, Point at) {
  const Attribute attribute = DecodeAttribute(picture[AttributeOffset(at.x / 8, at.y / 8)]);
  const bool is_ink = (picture[PixelRowOffset(at.y) + at.x / 8] << at.x % 8 & 0x80) != 0;
  return is_ink ? attribute.ink : attribute.paper;
}

// The bits of a Spectrum colour are its blue, red and green.
Colour NearestColour(Rgb pixel) {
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

void SuiteFixture::Await(std::string_view text, const CellRect& area) const {
  AwaitScreen('"' + std::string(text) + '"', [&](const Screenshot& shot) {
    return TextOf(shot, area).find(text) != std::string::npos;
  });
}

void SuiteFixture::AwaitPicture(SpectrumScreen picture, Point corner) const {
  AwaitScreen("the picture", [&](const Screenshot& shot) { return Shows(shot, picture, corner); });
}

void SuiteFixture::AwaitNoPicture(SpectrumScreen picture, Point corner) const {
  AwaitScreen("the picture to go",
              [&](const Screenshot& shot) { return !Shows(shot, picture, corner); });
}

void SuiteFixture::Leave(const ChildProcess& launcher) const {
  display.Press({"Escape"});
  Await("return to DOS (y/n)");
  display.Press({"y"});
  EXPECT_EQ(launcher.Wait(), 0) << launcher.Errors();
  EXPECT_THAT(launcher.Output(), testing::EndsWith("\nNo errors!\n"));
}

void SuiteFixture::AwaitScreen(const std::string& what,
                               const std::function<bool(const Screenshot&)>& condition) const {
  if (display.WaitForScreen(condition)) return;
  throw std::runtime_error("Waited in vain for " + what + ". The screen reads:\n" +
                           TextOf(display.Capture(), kWholeDesk));
}

}  // namespace mor
