#pragma once

#include "platform/devices/devices.h"

namespace mor {

// A timer that is polled. It starts when it is made.
class IntervalTimer {
 public:
  IntervalTimer(const Clock& clock, Milliseconds interval) : clock_(clock) { StartTimer(interval); }

  void StartTimer(Milliseconds interval) {
    interval_ = interval;
    RecordStartTime();
  }
  void RecordStartTime() { start_ = clock_.Monotonic(); }

  Milliseconds ElapsedTime() const { return clock_.Monotonic() - start_; }
  // Zero or less once the interval is over.
  Milliseconds RemainingTime() const { return interval_ - ElapsedTime(); }
  bool IsOver() const { return ElapsedTime() >= interval_; }

  // Like IsOver, but then starts the next interval.
  bool TimerDue() {
    if (!IsOver()) return false;
    RecordStartTime();
    return true;
  }

 private:
  const Clock& clock_;
  Milliseconds interval_{};
  Milliseconds start_{};
};

}  // namespace mor
