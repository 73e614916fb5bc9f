#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices/devices.h"
#include "platform/graphics/graphics.h"
#include "platform/sdl/subsystem.h"

namespace mor {

// A window that shows the graphics screen, centred, at the largest whole scale that fits. It does
// without the graphics card, whose drivers take longer to load than a program takes to start.
class SdlWindow {
 public:
  // Gives nothing when it worked; only then may the others be called.
  std::optional<GraphicsError> Open(const std::string& title);

  // Sends the rows that differ from those shown.
  void Show(const Graphics& graphics);

  static bool NeedsRepaint(const SDL_Event& event);
  void Repaint();

 private:
  using Palette = std::array<std::uint32_t, kPcColours>;

  struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };

  void SendRows(int top, int count);

  std::optional<Subsystem> video_;
  std::unique_ptr<SDL_Window, Destroy> window_;

  // What is shown: as it was given, and in true colour.
  Palette palette_{};
  std::vector<PcColour> pixels_ = std::vector<PcColour>(std::size_t{kScreenWidth} * kScreenHeight);
  std::unique_ptr<SDL_Surface, Destroy> picture_;
};

}  // namespace mor
