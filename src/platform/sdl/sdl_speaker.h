#pragma once

#include <SDL.h>

#include <optional>

#include "platform/devices/devices.h"
#include "platform/devices/host_devices.h"
#include "platform/sdl/subsystem.h"

namespace mor {

// Square waves on the default audio device, which is opened for the first tone. Without a device
// it is silent.
class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;
  // Waits a moment for the tones that are still queued.
  ~SdlSpeaker() override;

  void Beep(Tone tone) override;

  // An open device keeps a thread and the sound card awake, so a long silence closes it.
  void ReleaseWhenIdle();

 private:
  void OpenDevice();
  void CloseDevice();
  Milliseconds Backlog() const;

  HostClock clock_;
  std::optional<Subsystem> audio_;
  SDL_AudioDeviceID device_ = 0;
  bool mute_ = false;  // Opening failed, and is not tried again.
  Milliseconds last_beep_{0};
};

}  // namespace mor
