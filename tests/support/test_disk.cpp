/*
 * Gives a test a real directory of its own that lasts as long as the object. Path turns names into
 * host paths for the other methods, and Process points a program at the same directory. The hooks
 * at the end decide, call by call, which file operations fail.
 */
#include "support/test_disk.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace mor {

namespace fs = std::filesystem;

TestDisk::TestDisk() {
  std::string name = fs::temp_directory_path() / "morview-XXXXXX";
  // mkdtemp replaces the X's inside the string itself, so afterwards name holds the path of the
  // new directory.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  // The canonical path has no symbolic links, so it can be compared with paths that the system has
  // resolved.
  root_ = fs::canonical(name);
}

TestDisk::~TestDisk() {
  // With an error code, remove_all reports file errors without throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

// Joining an empty name would add a trailing slash to the root. An absolute name would replace the
// root, so names must be relative.
fs::path TestDisk::Path(std::string_view name) const { return name.empty() ? root_ : root_ / name; }

void TestDisk::WriteFile(std::string_view name, ByteView bytes) const {
  WriteText(name, AsText(bytes));
}

void TestDisk::WriteText(std::string_view name, std::string_view text) const {
  fs::create_directories(Path(name).parent_path());
  // The temporary stream closes at the end of this statement, so the file can be read or run
  // straight afterwards.
  std::ofstream(Path(name), std::ios::binary) << text;
}

void TestDisk::WriteScript(std::string_view name, std::string_view commands) const {
  WriteText(name, "#!/bin/sh\n" + std::string(commands) + "\n");
  fs::permissions(Path(name), fs::perms::owner_all);
}

Bytes TestDisk::ReadFile(std::string_view name) const {
  const std::string text = ReadText(name);
  return {text.begin(), text.end()};
}

std::string TestDisk::ReadText(std::string_view name) const {
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + Path(name).string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool TestDisk::Exists(std::string_view name) const { return fs::exists(Path(name)); }

void TestDisk::MakeDirectory(std::string_view name) const { fs::create_directories(Path(name)); }

HostProcess TestDisk::Process(std::vector<std::string> arguments) const {
  return {.arguments = std::move(arguments),
          .environment = {{"MOR_DRIVE_D", root_}},
          .working_directory = root_,
          .program_directory = root_};
}

FaultHook FailEvery(FileOperation operation, std::string name) {
  return [operation, name = std::move(name)](FileOperation asked, const std::string& host_path) {
    // An empty name matches every path, and "A.TXT" also matches "DATA.TXT".
    return asked == operation && host_path.ends_with(name);
  };
}

FaultHook FailAfter(FileOperation operation, int count) {
  return [operation, count](FileOperation asked, const std::string& /*host_path*/) mutable {
    // The count drops only when the operation matches. With a count of 2, the matching calls see
    // 2, 1 and 0, so the third is the first to fail.
    return asked == operation && count-- <= 0;
  };
}

}  // namespace mor
