#pragma once

#include "samples/pictures.h"
#include "support/builders/machine_builder.h"
#include "support/builders/tape_builder.h"

namespace mor {

// The little BASIC programs that hide behind the pictures.
enum class Act { kCatch, kMaze, kCurves };

// A machine with the program, its variables and its graphics in memory. It keeps showing the
// picture, whatever ROM it is given.
MachineState GameMachine(const SamplePicture& picture, Act act);

// A loader, the graphics, the picture and, after a key, the program with its variables.
Tape GameTape(const SamplePicture& picture, Act act);

}  // namespace mor
