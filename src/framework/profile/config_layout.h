#pragma once

#include <vector>

#include "framework/profile/config.h"
#include "framework/profile/profile_descriptor.h"
#include "framework/profile/profile_template.h"

namespace mor {

// The sections and keys of MORVIEW.CFG. MORSETUP's help texts go by its entry numbers.
const ProfileTemplate& ConfigTemplate();

// Where each of those keys lives in `config`.
std::vector<ProfileDescriptor> ConfigDescriptors(ConfigValues& config);

}  // namespace mor
