#pragma once

#include <vector>

#include "support/builders/snapshot_builder.h"

namespace mor {

// A file of every layout that the suite reads. The names are relative host paths.
std::vector<NamedFile> SampleCollection();

}  // namespace mor
