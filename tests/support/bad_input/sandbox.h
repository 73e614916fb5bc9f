#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/scripted_devices.h"
#include "support/test_disk.h"

namespace mor {

// A test disk for programs whose input nobody has looked at. Drive C: is the host's root, so such a
// program can name any file; here it cannot open, replace or delete one that is not on the disk.
class Sandbox : public TestDisk {
 public:
  std::unique_ptr<Dos> MakeDos() const;
};

// What the console says if a program has ended with a run-time error. The end of its script passes
// for one with the program, but not here.
std::optional<std::string> RuntimeErrorOf(int exit_code, const ScriptedDevices& devices);

}  // namespace mor
