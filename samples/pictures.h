#pragma once

#include <string_view>

#include "framework/zx/spectrum_screen.h"

namespace mor {

struct SamplePicture {
  std::string_view title;
  ScreenBytes screen;
};

// Screens of games and demos that never were. Throws when none has this title.
SamplePicture SamplePictureTitled(std::string_view title);

}  // namespace mor
