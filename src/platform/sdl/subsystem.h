#pragma once

#include <cstdint>

namespace mor {

// Keeps one of SDL's subsystems running for its own lifetime.
class Subsystem {
 public:
  // Takes an SDL_INIT_ flag.
  explicit Subsystem(std::uint32_t flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool Running() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_ = false;
};

// While SDL looks for a driver, the libraries behind those that do not work complain on the user's
// terminal. This discards the standard error stream for its own lifetime.
class QuietScope {
 public:
  QuietScope();
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;
  ~QuietScope();

 private:
  int saved_;
};

}  // namespace mor
