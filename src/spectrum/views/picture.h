#pragma once

#include "framework/desk/desk.h"
#include "framework/zx/spectrum_screen.h"

namespace mor {

struct Picture {
  SpectrumScreen screen;
  Colour border = Colour::kWhite;
};

// A full screen stays until a key is pressed, and the caller then draws the desk again.
enum class PictureSize { kWindow, kFullScreen };

inline void ShowPicture(Desk& desk, int window, const Picture& picture, PictureSize size) {
  if (size == PictureSize::kFullScreen) {
    desk.ShowFullScreenPicture(picture.screen, picture.border);
  } else {
    desk.DrawWindowPicture(window, picture.screen, picture.border);
  }
}

}  // namespace mor
