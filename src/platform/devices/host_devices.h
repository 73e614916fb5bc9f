#pragma once

#include <cstdio>
#include <string_view>

#include "platform/devices/console.h"
#include "platform/devices/devices.h"

namespace mor {

// The user's terminal, written in UTF-8. It gets plain text alone, so its contents, colours and
// cursor stay as they were: the state is only remembered, and a fresh page is a fresh line.
class HostConsole final : public Console {
 public:
  explicit HostConsole(std::FILE* stream = stdout) : stream_(stream) {}

  void Write(std::string_view text) override;
  void Clear() override;

  ConsoleState State() const override { return state_; }
  void SetState(const ConsoleState& state) override { state_ = state; }

 private:
  std::FILE* stream_;
  ConsoleState state_;
  bool within_line_ = false;
};

class HostClock final : public Clock {
 public:
  Milliseconds Monotonic() const override;
  DateTime Now() const override;
};

// The memory that the host could hand out without swapping; 0 when it does not tell.
class HostMemoryGauge final : public MemoryGauge {
 public:
  int AvailableMebibytes() override;

 private:
  HostClock clock_;
  Milliseconds next_reading_{0};
  int mebibytes_ = 0;
};

}  // namespace mor
