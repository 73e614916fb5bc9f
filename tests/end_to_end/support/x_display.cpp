/*
 * Runs a private X server and works it through command-line clients: xdotool for input, setxkbmap
 * for the layout, xwd for pictures. Clients get the display's name from OnThisDisplay, so none can
 * start before the constructor has learnt it. A dump becomes a Screenshot, and text is read by
 * drawing that on a Graphics page and recognising its cells. The Await functions repeat this until
 * their condition holds or time runs out.
 */
#include "end_to_end/support/x_display.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/dos/bytes.h"
#include "support/screen_reader.h"

namespace mor {
namespace {

// -noreset keeps the layout when the last client leaves. -ardelay keeps a key from repeating when
// a busy machine is slow to release it.
Command ServerCommand(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  return {.words = {"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp",
                    "-noreset", "-ardelay", "60000"}};
}

// The header of xwd's output is a row of 32-bit numbers, high byte first.
enum class DumpField {
  kHeaderSize = 0,
  kWidth = 4,
  kHeight = 5,
  kHighByteFirst = 7,
  kBitsPerPixel = 11,
  kBytesPerRow = 12,
  kColours = 19
};
constexpr std::size_t kDumpColourSize = 12;

// Goes from the most significant byte down, whichever end that is: 11 22 33 00 with the low byte
// first gives 0x00332211. A dump that is cut short makes at() throw.
std::uint32_t NumberAt(const std::string& dump, std::size_t offset, int size, bool high_first) {
  std::uint32_t number = 0;
  for (int i = 0; i < size; ++i) {
    number = number << 8 | CodeOf(dump.at(offset + (high_first ? i : size - 1 - i)));
  }
  return number;
}

Screenshot DecodeDump(const std::string& dump) {
  using enum DumpField;
  const auto field = [&](DumpField which) {
    return static_cast<int>(NumberAt(dump, 4 * static_cast<std::size_t>(which), 4, true));
  };
  const int pixel_size = field(kBitsPerPixel) / 8;
  const bool high_first = field(kHighByteFirst) != 0;
  Screenshot shot{.width = field(kWidth), .height = field(kHeight)};
  // The colour map lies between the header and the pixels. It is stepped over, since the pixels
  // are taken as RGB themselves.
  std::size_t row = field(kHeaderSize) + field(kColours) * kDumpColourSize;
  for (int y = 0; y < shot.height; ++y, row += field(kBytesPerRow)) {
    for (int x = 0; x < shot.width; ++x) {
      // Drops the fourth byte of a 32-bit pixel, which is no part of its colour.
      shot.pixels.push_back(NumberAt(dump, row + x * pixel_size, pixel_size, high_first) &
                            0xFFFFFF);
    }
  }
  return shot;
}

// Text is read by its shapes, so it does not matter which number a colour gets.
std::string TextOf(const Screenshot& shot, const CellRect& area) {
  Image image{.width = shot.width, .height = shot.height};
  std::vector<Rgb> colours;
  for (const Rgb pixel : shot.pixels) {
    // A new colour is not found, so its number is the size of the list, the very place that it
    // then takes. Numbers wrap at kPcColours, so two colours of a rich picture may share one.
    const auto number = std::find(colours.begin(), colours.end(), pixel) - colours.begin();
    if (number == std::ssize(colours)) colours.push_back(pixel);
    image.pixels.push_back(static_cast<PcColour>(number % kPcColours));
  }
  Graphics graphics;
  graphics.PutImage({0, 0}, image);
  return ScreenPage(graphics, area);
}

}  // namespace

XDisplay::XDisplay(int width, int height) : server_(ServerCommand(width, height)) {
  const auto ready = [this] { return server_.Output().ends_with('\n'); };
  // Xvfb writes its number and a newline once it is ready, so the newline is the sign to go on.
  // Watching the status too ends the wait early when the server dies.
  WaitUntil([&] { return ready() || server_.Status().has_value(); });
  if (!ready()) throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  // By way of a number, "7" and its newline become ":7".
  name_ = ":" + std::to_string(std::stoi(server_.Output()));
}

ChildProcess XDisplay::Start(Command command) const {
  return ChildProcess(OnThisDisplay(std::move(command)));
}

std::string XDisplay::Run(std::vector<std::string> words) const {
  return OutputOf(OnThisDisplay({.words = std::move(words)}));
}

void XDisplay::Press(const std::vector<std::string>& keys) const {
  std::vector<std::string> words{"xdotool", "key"};
  words.insert(words.end(), keys.begin(), keys.end());
  Run(std::move(words));
}

// The "--" lets the text begin with a dash.
void XDisplay::Type(const std::string& text) const { Run({"xdotool", "type", "--", text}); }

void XDisplay::SetLayout(const std::string& layout) const {
  Press({"Shift_L"});  // The first key sent brings in a keyboard of its own, with a fresh layout.
  Run({"setxkbmap", layout});
}

Screenshot XDisplay::Capture() const { return DecodeDump(Run({"xwd", "-root", "-silent"})); }

bool XDisplay::WaitForScreen(const std::function<bool(const Screenshot&)>& condition) const {
  return WaitUntil([&] { return condition(Capture()); });
}

void XDisplay::AwaitScreen(const std::string& what,
                           const std::function<bool(const Screenshot&)>& condition) const {
  if (WaitForScreen(condition)) return;
  throw std::runtime_error("Waited in vain for " + what + ". The screen reads:\n" +
                           TextOf(Capture(), kWholeDesk));
}

void XDisplay::AwaitText(std::string_view text, const CellRect& area) const {
  AwaitScreen('"' + std::string(text) + '"', [&](const Screenshot& shot) {
    return TextOf(shot, area).find(text) != std::string::npos;
  });
}

Command XDisplay::OnThisDisplay(Command command) const {
  // emplace leaves a variable alone that the command has already set.
  command.environment.emplace("DISPLAY", name_);
  command.environment.emplace("LC_ALL", "C.UTF-8");
  command.environment.emplace("SDL_AUDIODRIVER", "dummy");
  return command;
}

}  // namespace mor
