/*
 * Ties SDL's subsystems and the silencing of standard error to the lifetimes of objects, so that
 * each is undone on leaving the scope.
 */
#include "platform/sdl/subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace mor {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM are to end the program.
  const QuietScope quiet;
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
}

// The copy is what the destructor restores from. If none can be made, standard error is left
// alone.
QuietScope::QuietScope() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
  if (saved_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietScope::~QuietScope() {
  if (saved_ < 0) return;
  // Puts the old stream back over /dev/null, which dup2 closes.
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace mor
