/*
 * Turns tones into 16-bit mono samples and hands them to SDL's audio queue, so a beep returns
 * without waiting for its sound. The device opens at the first tone, closes after a long silence
 * and opens again at the next tone. One failed opening mutes the speaker for good.
 */
#include "platform/sdl/sdl_speaker.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace mor {
namespace {

using namespace std::chrono_literals;
using Sample = std::int16_t;

constexpr int kSamplesPerSecond = 48000;
constexpr int kSamplesPerMillisecond = kSamplesPerSecond / 1000;
constexpr Uint16 kBufferSamples = 512;
constexpr Sample kAmplitude = 4000;

// A held key asks for tones faster than they can sound. Those beyond this backlog are dropped.
constexpr Milliseconds kMaxBacklog = 300ms;
constexpr Milliseconds kMaxWaitAtEnd = 1s;
constexpr Milliseconds kIdleTime = 5s;

std::vector<Sample> SquareWave(Tone tone) {
  std::vector<Sample> samples(static_cast<std::size_t>(tone.milliseconds) * kSamplesPerMillisecond);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Counts the half periods passed by sample i. At 1000 Hz the sign changes every 24 samples: 23
    // * 2000 / 48000 is 0, 24 * 2000 / 48000 is 1.
    const std::size_t half_periods = i * 2 * tone.hertz / kSamplesPerSecond;
    samples[i] = half_periods % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  return samples;
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  if (device_ == 0) return;
  // The deadline keeps a device that has stopped taking samples from holding up the exit.
  const Milliseconds deadline = clock_.Monotonic() + kMaxWaitAtEnd;
  while (SDL_GetQueuedAudioSize(device_) > 0 && clock_.Monotonic() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  CloseDevice();
}

void SdlSpeaker::Beep(Tone tone) {
  if (tone.hertz <= 0 || tone.milliseconds <= 0) return;
  if (device_ == 0 && !mute_) OpenDevice();
  // The backlog is measured before this tone is added, so a single long tone may exceed the limit.
  if (mute_ || Backlog() > kMaxBacklog) return;
  const std::vector<Sample> samples = SquareWave(tone);
  SDL_QueueAudio(device_, samples.data(), samples.size() * sizeof(Sample));
  last_beep_ = clock_.Monotonic();
}

void SdlSpeaker::ReleaseWhenIdle() {
  if (device_ != 0 && clock_.Monotonic() - last_beep_ > kIdleTime) CloseDevice();
}

void SdlSpeaker::OpenDevice() {
  if (!audio_) audio_.emplace(SDL_INIT_AUDIO);
  if (audio_->Running()) {
    const QuietScope quiet;
    const SDL_AudioSpec format{.freq = kSamplesPerSecond,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = kBufferSamples};
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  }
  mute_ = device_ == 0;
  // SDL opens a device paused; the queue would not drain until this call.
  if (!mute_) SDL_PauseAudioDevice(device_, SDL_FALSE);
}

void SdlSpeaker::CloseDevice() {
  // The subsystem stays up and mute_ stays false, so the next tone needs only a new device.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

Milliseconds SdlSpeaker::Backlog() const {
  // From bytes to milliseconds: 28800 bytes are 14400 samples, or 300 ms.
  return Milliseconds(SDL_GetQueuedAudioSize(device_) / sizeof(Sample) / kSamplesPerMillisecond);
}

}  // namespace mor
