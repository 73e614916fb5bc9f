#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace mor {

// A temporary directory that is drive D:, and the one that programs start in.
class TestDisk {
 public:
  TestDisk();
  TestDisk(const TestDisk&) = delete;
  TestDisk& operator=(const TestDisk&) = delete;
  ~TestDisk();

  // Names are host names below the root. Writing makes the folders that are missing.
  std::filesystem::path Path(std::string_view name = "") const;
  void WriteFile(std::string_view name, ByteView bytes) const;
  void WriteText(std::string_view name, std::string_view text) const;
  // An executable shell script, to stand in for a program.
  void WriteScript(std::string_view name, std::string_view commands) const;
  Bytes ReadFile(std::string_view name) const;
  std::string ReadText(std::string_view name) const;
  bool Exists(std::string_view name) const;
  void MakeDirectory(std::string_view name) const;

  // A process started in D:\, with nothing else in its environment.
  HostProcess Process(std::vector<std::string> arguments = {}) const;

 private:
  std::filesystem::path root_;
};

// Makes an operation fail on every file whose host path ends in `name`.
FaultHook FailEvery(FileOperation operation, std::string name = "");
// Lets `count` operations of a kind work, and makes all later ones fail.
FaultHook FailAfter(FileOperation operation, int count);

}  // namespace mor
