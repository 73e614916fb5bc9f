#include "platform/sdl/sdl_devices.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/devices/host_devices.h"
#include "platform/sdl/key_queue.h"
#include "platform/sdl/key_translator.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_window.h"

namespace mor {
namespace {

// Display and keyboard are one, since the window's events and the keys come down one queue.
class Desktop final : public Display, public Keyboard {
 public:
  explicit Desktop(SdlSpeaker& speaker) : speaker_(speaker) {}

  std::optional<GraphicsError> Open(const std::string& title) override {
    std::optional<GraphicsError> error = window_.emplace().Open(title);
    if (error) Close();
    return error;
  }

  void Close() override { window_.reset(); }

  Point MaxCoordinates() const override { return {kWholeScreen.right, kWholeScreen.bottom}; }

  void Present(const Graphics& graphics) override {
    if (window_) window_->Show(graphics);
    TakeEvents();  // Keeps the window alive during long work.
  }

  bool KeyAvailable() override {
    // A key that came in since the shift byte was read would overtake its own shift change.
    if (!std::exchange(shift_just_read_, false) && !keys_.KeyWaiting()) TakeEvents();
    return keys_.KeyWaiting();
  }

  std::optional<Keystroke> ReadKey() override {
    return KeyAvailable() ? keys_.TakeKey() : std::nullopt;
  }

  std::uint8_t ShiftFlags() override {
    TakeEvents();
    shift_just_read_ = true;
    return keys_.NextShiftFlags();
  }

  void WaitForInput(Milliseconds limit) override {
    speaker_.ReleaseWhenIdle();
    if (!window_) {
      std::this_thread::sleep_for(limit);
      return;
    }
    const Milliseconds deadline = clock_.Monotonic() + limit;
    while (!keys_.TakeShiftNotice() && !keys_.KeyWaiting()) {
      const Milliseconds left = deadline - clock_.Monotonic();
      if (left.count() <= 0) return;
      SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
      TakeEvents();
    }
  }

 private:
  void TakeEvents() {
    if (!window_) return;
    bool repaint = false;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      repaint = repaint || SdlWindow::NeedsRepaint(event);
      translator_.Handle(event);
    }
    // The lock keys may have changed in another window, and no key event tells of that.
    translator_.SetModifiers(SDL_GetModState());
    if (repaint) window_->Repaint();
  }

  SdlSpeaker& speaker_;
  HostClock clock_;
  KeyQueue keys_;
  KeyTranslator translator_{keys_};
  bool shift_just_read_ = false;
  std::optional<SdlWindow> window_;
};

// The programs are driven by keys alone, so the pointer stays with the desktop.
class NoMouse final : public Mouse {
 public:
  std::optional<int> Reset() override { return std::nullopt; }
  void HideCursor() override {}
  void SetRange(const Rect& /*range*/) override {}
  void SetHandler(int /*event_mask*/, Handler /*handler*/) override {}
};

}  // namespace

struct SdlDevices::Parts {
  SdlSpeaker speaker;
  Desktop desktop{speaker};
  NoMouse mouse;
  HostClock clock;
  HostMemoryGauge memory;
};

SdlDevices::SdlDevices(Console& console) : console_(console), parts_(std::make_unique<Parts>()) {}

SdlDevices::~SdlDevices() {
  parts_.reset();
  SDL_Quit();
}

Devices SdlDevices::Get() {
  return {.display = parts_->desktop,
          .keyboard = parts_->desktop,
          .mouse = parts_->mouse,
          .speaker = parts_->speaker,
          .clock = parts_->clock,
          .memory = parts_->memory,
          .console = console_};
}

}  // namespace mor
