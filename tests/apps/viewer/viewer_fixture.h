/*
 * Starts ViewerMain for the tests of MORVIEW and tells their scripts where its windows are. The
 * rectangles give column, row, width and height in text cells, and the two steps compare a picture
 * or a file name there.
 */
#pragma once

#include "apps/common/browser_fixture.h"
#include "apps/viewer/viewer_application.h"

namespace mor {

class ViewerTest : public BrowserTest {
 protected:
  static constexpr CellRect kFiles{2, 3, 42, 22};
  static constexpr CellRect kInfos{2, 27, 42, 7};
  static constexpr CellRect kDatabase{2, 36, 42, 11};
  static constexpr CellRect kLinkings{2, 49, 42, 10};
  static constexpr CellRect kBlocks{46, 3, 34, 22};
  static constexpr CellRect kScreen{47, 34, 32, 24};
  static constexpr CellRect kInput{46, 27, 34, 4};

  ViewerTest() : BrowserTest(ViewerMain) {}

  // Growing the window by one cell takes in the border, which is compared along with the picture.
  Step ShowsPicture(const Bytes& screen, Colour border) {
    return Shows(PixelsOf(kScreen.Grown(1)), [=](Graphics& graphics) {
      DrawSpectrumScreen(graphics, SpectrumScreen(screen), CornerOf(kScreen.At({1, 1})), 1, border);
    });
  }

  Step HasLoaded(const std::string& name) { return Sees(name, {2, 27, 42, 1}); }
};

}  // namespace mor
