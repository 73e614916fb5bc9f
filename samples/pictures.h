#pragma once

#include <string_view>
#include <vector>

#include "framework/zx/spectrum_screen.h"

namespace mor {

struct SamplePicture {
  std::string_view title;
  ScreenBytes screen;
};

// Screens of games and demos that never were.
std::vector<SamplePicture> SamplePictures();

}  // namespace mor
