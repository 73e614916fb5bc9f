#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/bytes.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_time.h"

namespace mor {

inline constexpr std::size_t kMaxFileName = 12;   // NAME0001.EXT
inline constexpr std::size_t kMaxDirectory = 67;  // With its drive.
inline constexpr std::size_t kMaxPath = 79;

inline constexpr std::string_view kDirectoryTooDeep =
    "Directory too deep! Give it a drive: export MOR_DRIVE_E=<directory>";

// What the host hands a program when it starts. All paths are host paths.
struct HostProcess {
  std::vector<std::string> arguments;  // Without the program's name.
  std::map<std::string, std::string> environment;
  std::string working_directory;
  std::string program_directory;
};

HostProcess ThisProcess(int argc, const char* const* argv);

struct DirectoryEntry {
  std::string name;  // 8.3, in upper case.
  bool is_directory = false;
  std::int32_t size = 0;
  PackedTime time = 0;
};

enum class DosError { kNone = 0, kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5 };

struct ExecResult {
  DosError error = DosError::kNone;  // Why the program could not be started.
  std::uint16_t exit_code = 0;       // The high byte is 0 only after a normal termination.
};

// The host's file system, environment and programs as a DOS program sees them: drives, 8.3 names
// and backslashes. Wherever a path is taken, its host spelling is accepted too. The current
// directory belongs to this object; that of the host process never changes.
class Dos {
 public:
  explicit Dos(HostProcess process);
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  ~Dos();

  // Why the program cannot work in the directory it was started in; empty when it can.
  std::string StartError() const;
  // The command-line parameters, with a host path behind "=" turned into its DOS form: a full
  // path, except that a bare name stays one. Other values start from the directory behind "/D=".
  std::vector<std::string> Parameters() const;
  // Empty when the variable is not set.
  std::string GetEnv(std::string_view name) const;
  // PATH as a ";" list for SearchFile, led by the folder of the running program.
  std::string SearchPath() const;

  // The letters of the drives that can be entered, in order.
  std::string DriveLetters() const;
  std::string CurrentDirectory() const;
  // Selects the drive too. An empty path changes nothing and succeeds.
  bool ChangeDirectory(std::string_view path);
  // With drive and directory, without "." and "..", in upper case.
  std::string FullPath(std::string_view path) const;

  // The visible files and subdirectories of the current directory in no set order, with ".."
  // below the root of a drive.
  std::vector<DirectoryEntry> ListDirectory();
  bool FileExists(std::string_view path) const;
  bool DirectoryExists(std::string_view path) const;
  // Looks in the current directory, then along a ";" list. Gives the name as it is for the
  // current directory and with its directory in front otherwise. As in Execute, "MORVIEW.EXE" and
  // its siblings stand for the host programs "morview" and so on.
  std::optional<std::string> SearchFile(std::string_view name, std::string_view directories) const;

  std::optional<DosFile> Open(std::string_view path, OpenMode mode = OpenMode::kRead) const;
  // The first `limit` bytes of a file, or all of a shorter one.
  std::optional<Bytes> ReadFile(std::string_view path, std::size_t limit) const;
  // Creates or replaces a file in one step: whatever happens, it holds the old bytes or the new.
  // `still_wanted` is asked once the new bytes are safely on the disk; false keeps the old file.
  bool ReplaceFile(std::string_view path, ByteView bytes,
                   const std::function<bool()>& still_wanted = {});
  bool DeleteFile(std::string_view path);

  // Runs a program in the current directory, without a shell, and waits for it to end.
  ExecResult Execute(std::string_view program, std::string_view parameters);

  void SetFaultHook(FaultHook hook);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mor
