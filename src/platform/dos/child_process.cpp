/*
 * Runs a program to its end and reports either its exit code or a DOS error. The signal settings
 * are in place before the child starts and are undone, in reverse order, only after the wait.
 * Spawn reports failures as host error numbers, which StartFailure turns into DOS errors.
 */
#include "platform/dos/child_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "platform/dos/host_path.h"

namespace mor {
namespace {

// Lies above the exit codes 0 to 255, so the two cannot be confused. A child killed by signal 2
// gives 0x0102.
constexpr std::uint16_t kAbnormalTermination = 0x0100;

// Handles a signal in another way for as long as it lives.
class SignalSetting {
 public:
  SignalSetting(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(signal_, &action, &previous_);
  }
  // A copy would restore the previous handling a second time, perhaps too late.
  SignalSetting(const SignalSetting&) = delete;
  SignalSetting& operator=(const SignalSetting&) = delete;
  ~SignalSetting() { sigaction(signal_, &previous_, nullptr); }

 private:
  int signal_;
  struct sigaction previous_ {};
};

// Unlike SIG_IGN, a handler is not passed on to the child.
void LeaveToChild(int /*signal*/) {}

// The pointers lead into the given strings, so the vector must outlive the result and stay
// unchanged while it is in use.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Gives 0 or the number of the error.
int Spawn(const ChildProcess& child, pid_t& id) {
  std::vector<std::string> arguments = child.arguments;
  arguments.insert(arguments.begin(), child.program);
  std::vector<std::string> variables{"PWD=" + child.working_directory};
  for (const auto& [name, value] : child.environment) {
    // PWD was set above to the child's own directory; a second entry would contradict it.
    if (name != "PWD") variables.push_back((name + '=').append(value));
  }
  const std::vector<char*> argv = NullTerminated(arguments);
  const std::vector<char*> envp = NullTerminated(variables);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The change of directory happens in the child alone, so the caller's directory stays as it is.
  int error = posix_spawn_file_actions_addchdir_np(&actions, child.working_directory.c_str());
  if (error == 0) error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

DosError StartFailure(const ChildProcess& child, int error) {
  // These two errors can mean the program or a directory on the way to it, so the directories are
  // checked to tell which.
  if (error != ENOENT && error != ENOTDIR) return DosError::kAccessDenied;
  const bool directories_exist =
      IsHostDirectory(HostParent(child.program)) && IsHostDirectory(child.working_directory);
  return directories_exist ? DosError::kFileNotFound : DosError::kPathNotFound;
}

std::uint16_t AwaitExitCode(pid_t id) {
  int status = 0;
  // A Ctrl+C caught here interrupts the wait while the child may still be running, so the wait is
  // resumed.
  while (waitpid(id, &status, 0) < 0) {
    if (errno != EINTR) return kAbnormalTermination;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kAbnormalTermination | WTERMSIG(status);
}

}  // namespace

ExecResult RunChildProcess(const ChildProcess& child) {
  const SignalSetting interrupt(SIGINT, LeaveToChild);
  const SignalSetting quit(SIGQUIT, LeaveToChild);
  const SignalSetting child_end(SIGCHLD, SIG_DFL);  // Were it ignored, the exit code would be lost.

  pid_t id = 0;
  if (const int error = Spawn(child, id); error != 0) return {.error = StartFailure(child, error)};
  return {.exit_code = AwaitExitCode(id)};
}

}  // namespace mor
