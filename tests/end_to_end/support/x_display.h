#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "end_to_end/support/child_process.h"
#include "framework/display/cells.h"
#include "platform/graphics/graphics.h"

namespace mor {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Rgb At(Point at) const { return pixels.at(at.y * width + at.x); }
};

inline constexpr CellRect kWholeDesk{1, 1, kColumns, kRows};

// An X server of its own, without a window manager. Whatever goes wrong with it throws.
class XDisplay {
 public:
  explicit XDisplay(int width = kScreenWidth, int height = kScreenHeight);

  // The program has no sound, unless the command names an SDL_AUDIODRIVER.
  ChildProcess Start(Command command) const;
  // Runs an X client to its end, and gives its output.
  std::string Run(std::vector<std::string> words) const;

  // Keys that are sent before a window shows are lost, so wait for its picture first.
  // Names are those of xdotool: "Return", "alt+s".
  void Press(const std::vector<std::string>& keys) const;
  void Type(const std::string& text) const;
  void SetLayout(const std::string& layout) const;

  Screenshot Capture() const;
  // Whether the screen came to meet the condition in time.
  bool WaitForScreen(const std::function<bool(const Screenshot&)>& condition) const;
  // These two throw when it does not, and tell what the screen reads instead.
  void AwaitScreen(const std::string& what,
                   const std::function<bool(const Screenshot&)>& condition) const;
  void AwaitText(std::string_view text, const CellRect& area = kWholeDesk) const;

 private:
  Command OnThisDisplay(Command command) const;

  ChildProcess server_;
  std::string name_;
};

}  // namespace mor
