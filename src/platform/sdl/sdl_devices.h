#pragma once

#include <memory>

#include "platform/devices/console.h"
#include "platform/devices/devices.h"

namespace mor {

// The devices of a desktop. Nothing is asked of the host before the display is opened or the first
// tone sounds; the destructor lets the last tones finish.
class SdlDevices {
 public:
  explicit SdlDevices(Console& console);
  ~SdlDevices();

  Devices Get();

 private:
  struct Parts;

  Console& console_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace mor
