#pragma once

#include <vector>

#include "framework/profile/config.h"
#include "support/bad_input/sandbox.h"
#include "support/builders/snapshot_builder.h"
#include "support/builders/tape_builder.h"

namespace mor {

// A BASIC program with colour codes and hidden numbers, and a variable of each kind.
Bytes MixedProgram();
Bytes MixedVariables();
// These have them too, and a screen.
MachineState MixedMachine();
Tape MixedTape();

// A file of each kind, damaged ones, and a directory of more than a page.
std::vector<NamedFile> SmallCollection();
// Lists the texts and the user's files of that collection, and has a command line for every kind.
ConfigValues SmallCollectionConfig();

// Writes those of the files that are missing, always with the same time.
void StockFiles(const Sandbox& sandbox, const std::vector<NamedFile>& files);
// Replaces the catalogue by one of these files, which lie in the root. Some name a wrong directory.
void WriteCatalogue(const Sandbox& sandbox, const std::vector<NamedFile>& files);

}  // namespace mor
