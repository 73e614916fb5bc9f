/*
 * Starts programs for the tests, collects what they print and makes sure that none outlives its
 * object. The constructor forks, and the child side turns into the program with its output going
 * to two files in memory. Status looks at the child without reaping it, so it can be asked
 * repeatedly while Wait polls. The destructor ends the whole process group and then reaps the
 * child.
 */
#include "end_to_end/support/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace mor {
namespace {

using namespace std::chrono_literals;

// Both numbers follow the shell: 127 for a program that could not be started, and 128 plus the
// signal for one that was killed, such as 143 for SIGTERM.
constexpr int kCannotStart = 127;
constexpr int kSignalStatus = 128;

template <typename Result>
Result Checked(Result result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

// Unlike a pipe, it never fills up and stops the writer.
int MemoryFile() {
  const int file = Checked(memfd_create("output", MFD_CLOEXEC), "memfd_create");
  // Each write goes to the end, wherever the file offset stands.
  Checked(fcntl(file, F_SETFL, O_APPEND), "fcntl");
  return file;
}

std::string Contents(int file) {
  struct stat status {};
  Checked(fstat(file, &status), "fstat");
  std::string text(status.st_size, '\0');
  // pread leaves the offset alone, which the running child shares. The text is cut to what was
  // really read, and anything written after the size was taken waits for the next call.
  text.resize(Checked(pread(file, text.data(), text.size(), 0), "pread"));
  return text;
}

std::vector<std::string> EnvironmentOf(const Command& command) {
  // The child gets these variables and not the test's own environment. emplace does not replace an
  // entry, so a command's own PATH or ASAN_OPTIONS wins.
  std::map<std::string, std::string> variables = command.environment;
  if (const char* const path = std::getenv("PATH")) variables.emplace("PATH", path);
  // The desktop's libraries leak, and are unloaded before a suppression could name them.
  variables.emplace("ASAN_OPTIONS", "detect_leaks=0");
  std::vector<std::string> lines;
  for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
  return lines;
}

// The pointers lead into the given strings, which must stay unchanged while they are used. The
// null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void BecomeProgram(Command command, int output, int errors) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // Should the test crash.
  std::signal(SIGINT, SIG_DFL);      // A test run in the background ignores it.
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  // The copies made by dup2 stay open across exec, while the files themselves are closed by it.
  dup2(output, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  std::vector<std::string> environment = EnvironmentOf(command);
  const char* const program = command.words.front().c_str();
  // The directory is changed first, so a relative program path counts from there.
  if (chdir(command.directory.c_str()) == 0) {
    execvpe(program, Pointers(command.words).data(), Pointers(environment).data());
  }
  // Reached only when the directory or the program failed, as a successful exec does not return.
  // The message lands in Errors().
  std::perror(program);
  // Unlike exit, this does not run the exit handlers that the child has copied from the test.
  _exit(kCannotStart);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the clock is looked at, so it gets at least one chance. The
  // pauses double from 1 ms to 32 and then stay at 50.
  for (auto pause = 1ms; !condition(); pause = std::min(2 * pause, 50ms)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

ChildProcess::ChildProcess(const Command& command) : output_(MemoryFile()), errors_(MemoryFile()) {
  id_ = Checked(fork(), "fork");
  setpgid(id_, id_);  // On both sides, so that the group exists whichever runs first.
  if (id_ == 0) BecomeProgram(command, output_, errors_);
}

// It is reaped only here, so that its number cannot pass to a stranger before the last signal.
ChildProcess::~ChildProcess() {
  // The minus sign addresses the whole group, so programs started by the child are reached too.
  // They have five seconds to end before they are killed.
  kill(-id_, SIGTERM);
  Wait(5s);
  kill(-id_, SIGKILL);
  waitpid(id_, nullptr, 0);
  close(output_);
  close(errors_);
}

std::string ChildProcess::Output() const { return Contents(output_); }

std::string ChildProcess::Errors() const { return Contents(errors_); }

// Goes to the child alone and not to its group.
void ChildProcess::Signal(int signal) const { kill(id_, signal); }

std::optional<int> ChildProcess::Status() const {
  // Zeroed because si_pid tells whether the child has ended: with WNOHANG it stays 0 while the
  // child runs. WNOWAIT leaves the child unreaped, so the next call gets the same answer.
  siginfo_t info{};
  waitid(P_PID, id_, &info, WEXITED | WNOHANG | WNOWAIT);
  if (info.si_pid == 0) return std::nullopt;
  return info.si_code == CLD_EXITED ? info.si_status : kSignalStatus + info.si_status;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) const {
  WaitUntil([this] { return Status().has_value(); }, limit);
  // Asked afresh, so the result is empty only if the child is still running after the limit.
  return Status();
}

std::string OutputOf(const Command& command) {
  const ChildProcess child(command);
  // An empty result differs from 0 as well, so a program that does not end in time also throws.
  if (child.Wait() != 0) throw std::runtime_error(command.words[0] + " failed: " + child.Errors());
  return child.Output();
}

}  // namespace mor
