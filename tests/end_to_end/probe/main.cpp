// The smallest program on the real devices. It shows sixteen stripes and prints each key and each
// change of the shift byte. D draws a dot, P changes the palette and Q ends it with two tones.

#include <cstdint>
#include <cstdio>

#include "platform/devices/host_devices.h"
#include "platform/sdl/sdl_devices.h"

namespace mor {
namespace {

void DrawStripes(Graphics& graphics) {
  constexpr int kWidth = kScreenWidth / kPcColours;
  for (int i = 0; i < kPcColours; ++i) {
    graphics.Bar({i * kWidth, 0, (i + 1) * kWidth - 1, kScreenHeight - 1},
                 static_cast<PcColour>(i));
  }
}

Keystroke WaitForKeystroke(Keyboard& keyboard, std::uint8_t& shift_byte) {
  for (;;) {
    if (const std::uint8_t now = keyboard.ShiftFlags(); now != shift_byte) {
      shift_byte = now;
      std::printf("(%X) ", shift_byte);
    } else if (const auto key = keyboard.ReadKey()) {
      std::printf("%02X%02X ", key->scan_code, key->character);
      return *key;
    } else {
      std::fflush(stdout);
      keyboard.WaitForInput(std::chrono::minutes(10));
    }
  }
}

int Probe(const Devices& devices) {
  if (const auto error = devices.display.Open("probe")) {
    devices.console.Write(error->message);
    return 1;
  }
  Graphics graphics;
  DrawStripes(graphics);
  std::uint8_t shift_byte = 0;
  for (int key = 0; key != 'q';) {
    devices.display.Present(graphics);
    key = WaitForKeystroke(devices.keyboard, shift_byte).character;
    if (key == 'd') graphics.Bar({5, 301, 5, 301}, PcColour::kWhite);
    if (key == 'p')
      graphics.SetDacRegister(graphics.PaletteRegister(PcColour::kBrown), {63, 0, 32});
  }
  devices.speaker.Beep({.hertz = 500, .milliseconds = 100});
  devices.speaker.Beep({.hertz = 2000, .milliseconds = 50});
  devices.display.Close();
  return 0;
}

}  // namespace
}  // namespace mor

int main() {
  mor::HostConsole console;
  mor::SdlDevices devices(console);
  return mor::Probe(devices.Get());
}
