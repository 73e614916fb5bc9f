#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mor {

// Long enough for a machine that is busy with much else; only a failing test waits it out.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

// Whether the condition came true in time.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);

struct Command {
  std::vector<std::string> words;  // The program, looked up along PATH, and its arguments.
  // All that it gets besides PATH: nothing of the user's desktop reaches it.
  std::map<std::string, std::string> environment;
  std::filesystem::path directory = ".";
};

// A running program. It ends with this object, and so do the programs that it has started.
class ChildProcess {
 public:
  explicit ChildProcess(const Command& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // What it has written so far to its standard output and its standard error.
  std::string Output() const;
  std::string Errors() const;

  pid_t Id() const { return id_; }
  void Signal(int signal) const;
  // The exit code, or 128 plus the signal that ended it. Nothing while it runs.
  std::optional<int> Status() const;
  std::optional<int> Wait(std::chrono::milliseconds limit = kPatience) const;

 private:
  int output_;
  int errors_;
  pid_t id_ = -1;
};

// Runs a program to its end and gives its output. Throws when it fails.
std::string OutputOf(const Command& command);

}  // namespace mor
