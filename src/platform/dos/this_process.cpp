/*
 * Gathers what the process was started with: environment, arguments, working directory and the
 * directory of the program. The environment is read first, because the working directory is taken
 * from its PWD where that still holds.
 */
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/dos/dos.h"
#include "platform/dos/host_path.h"

namespace mor {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> HostEnvironment() {
  std::map<std::string, std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const std::size_t sign = variable.find('=');
    if (sign != std::string_view::npos) {
      // The split is at the first "=", so a value may contain more of them. Of duplicate names the
      // first stays.
      environment.emplace(variable.substr(0, sign), variable.substr(sign + 1));
    }
  }
  return environment;
}

// The shell's PWD knows through which links the user came here. Empty when the directory is gone.
std::string WorkingDirectory(const std::map<std::string, std::string>& environment) {
  std::error_code ignored;
  if (const auto variable = environment.find("PWD"); variable != environment.end()) {
    std::string as_entered = NormalHostPath(variable->second, "/");
    // PWD may be stale, so it counts only if it is the same directory as "."; an error counts as
    // different.
    if (fs::equivalent(as_entered, ".", ignored)) return as_entered;
  }
  return fs::current_path(ignored);
}

}  // namespace

HostProcess ThisProcess(int argc, const char* const* argv) {
  HostProcess process{.environment = HostEnvironment()};
  // Without this check an empty argv would give a range that ends before it starts.
  if (argc > 0) process.arguments.assign(argv + 1, argv + argc);
  process.working_directory = WorkingDirectory(process.environment);
  std::error_code ignored;
  // If the link cannot be read, the directory stays empty.
  process.program_directory = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  return process;
}

}  // namespace mor
