#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace mor {

// All paths are host paths.
struct ChildProcess {
  std::string program;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> environment;
  std::string working_directory;
};

// Starts the program, without a shell, and waits for its end. Meanwhile Ctrl+C is the child's.
ExecResult RunChildProcess(const ChildProcess& child);

}  // namespace mor
