/*
 * Implements the console, clock and memory gauge on a Linux host. The gauge times its readings
 * with the steady clock, so changes to the system time do not disturb it.
 */
#include "platform/devices/host_devices.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>

#include "platform/devices/code_page.h"
#include "platform/dos/bytes.h"

namespace mor {
namespace {

constexpr Milliseconds kMemoryReadingLife{400};

int ReadAvailableMebibytes() {
  std::ifstream report("/proc/meminfo");
  std::string label;
  std::int64_t kibibytes = 0;
  while (report >> label >> kibibytes) {
    if (label == "MemAvailable:") return static_cast<int>(kibibytes / 1024);
    // Skips the unit, so that the next read starts at a label. A missing file or an unreadable
    // line ends the loop and gives 0.
    report.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

}  // namespace

void HostConsole::Write(std::string_view text) {
  std::string output;
  for (const char character : text) {
    // Other control codes are shown as their pictures, so no text can steer the terminal.
    const bool is_control = character == '\n' || character == '\a';
    output += is_control ? std::string(1, character) : Utf8Of(CodeOf(character));
    // A bell does not move the cursor, so it leaves the flag alone. Clear relies on this to add no
    // second line end.
    if (character != '\a') within_line_ = character != '\n';
  }
  std::fwrite(output.data(), 1, output.size(), stream_);
  std::fflush(stream_);
}

void HostConsole::Clear() {
  if (within_line_) Write("\n");
}

Milliseconds HostClock::Monotonic() const {
  const auto now = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<Milliseconds>(now.time_since_epoch());
}

DateTime HostClock::Now() const { return LocalTime(std::time(nullptr)); }

int HostMemoryGauge::AvailableMebibytes() {
  // The first call always reads. A reading at 1000 ms serves until 1400 ms, even if it was 0.
  if (const Milliseconds now = clock_.Monotonic(); now >= next_reading_) {
    mebibytes_ = ReadAvailableMebibytes();
    next_reading_ = now + kMemoryReadingLife;
  }
  return mebibytes_;
}

}  // namespace mor
