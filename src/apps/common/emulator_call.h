#pragma once

#include <cstdint>
#include <optional>

#include "framework/profile/config.h"
#include "spectrum/formats/file_entry.h"

namespace mor {

// How a file is started: in an emulator, by a user call, or in the ASCII viewer.
struct EmulatorCall {
  CallRecord record;
  std::uint16_t calltype;
};

// Nothing for a file that no section of the configuration is for, such as a screen.
std::optional<EmulatorCall> EmulatorCallFor(const ConfigValues& config, const FileIdentity& file);

}  // namespace mor
