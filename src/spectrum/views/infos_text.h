#pragma once

#include <string>
#include <vector>

#include "spectrum/views/current_file.h"

namespace mor {

// What INFOS says about the open file in a window of this width.
std::vector<InfosLine> InfosLines(const CurrentFile& file, int width);

// The word for a setting's present value.
std::string InfosSettingValue(const OptionSet& set, Option setting);

}  // namespace mor
