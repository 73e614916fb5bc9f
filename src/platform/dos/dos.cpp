/*
 * Gives a DOS program its view of the host: drives, 8.3 paths, environment, listings, files and
 * child programs. Dos keeps one State, whose PathResolver turns a DOS path into a drive and a host
 * path; DosPath goes the other way. File methods resolve the path here and leave the rest to
 * DosFile, while Execute fills a ChildProcess for RunChildProcess. Relative paths follow
 * ChangeDirectory, but the entries of PATH count from the start directory.
 */
#include "platform/dos/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/dos/child_process.h"
#include "platform/dos/host_path.h"
#include "platform/dos/parameters.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"

namespace mor {
namespace {

// The host name of the program of ours that a path names, if it names one.
std::optional<std::string_view> OwnProgramName(const std::string& host_path) {
  constexpr std::array<std::string_view, 4> kNames{"morview", "morindex", "morthumb", "morsetup"};
  const std::string file_name = DosUpperCase(HostFileName(host_path));
  for (const std::string_view name : kNames) {
    if (file_name == DosUpperCase(name) + ".EXE") return name;
  }
  return std::nullopt;
}

// Takes the host's ":" and the ";" of DOS; the colon of "D:\BIN" separates nothing.
std::vector<std::string> SplitSearchPath(std::string list) {
  for (std::size_t at = 0; at < list.size(); ++at) {
    // A drive colon stands second in its entry with a backslash behind it. The change in place
    // matters: in "D:\BIN:C:\X" the colon at 6 becomes ";" first, and only then does the one at 8
    // count as a drive colon. For a colon at the very end, list[at + 1] is the string's closing
    // null.
    const bool behind_drive = (at == 1 || (at > 1 && list[at - 2] == ';')) && list[at + 1] == '\\';
    if (list[at] == ':' && !behind_drive) list[at] = ';';
  }
  const std::vector<std::string_view> entries = PathPieces(list, ";");
  // The pieces are views into `list`, which ends with this call, so they are copied into strings.
  return {entries.begin(), entries.end()};
}

std::string InDirectory(std::string_view directory, std::string_view name) {
  const bool closed = directory.empty() || directory.find_last_of(":\\/") == directory.size() - 1;
  return std::string(directory).append(closed ? "" : "\\").append(name);
}

// Nothing for what is neither a file nor a directory, once links are followed.
std::optional<DirectoryEntry> DescribeEntry(int directory, const std::string& host_name,
                                            const std::string& name) {
  struct stat status {};
  if (fstatat(directory, host_name.c_str(), &status, 0) != 0) return std::nullopt;
  const bool is_directory = S_ISDIR(status.st_mode);
  if (!is_directory && !S_ISREG(status.st_mode)) return std::nullopt;

  // The entry holds a signed 32-bit size, so a file of 3 GB is listed with 2147483647 bytes
  // instead of a negative number.
  const off_t size = std::min<off_t>(status.st_size, std::numeric_limits<std::int32_t>::max());
  return DirectoryEntry{.name = name,
                        .is_directory = is_directory,
                        .size = is_directory ? 0 : static_cast<std::int32_t>(size),
                        .time = PackTime(LocalTime(status.st_mtime))};
}

}  // namespace

// Members are initialised in the order of their declaration: paths is built from process, and
// start is taken from paths before ChangeDirectory can move the current directory. Another order
// would read members that are not built yet.
struct Dos::State {
  explicit State(HostProcess host_process)
      : process(std::move(host_process)), paths(process), start(paths.Current()) {}

  std::string HostPath(std::string_view path) const { return paths.Resolve(path).host_path; }

  HostProcess process;
  PathResolver paths;
  DriveLocation start;
  // Open files keep a pointer to this very object, so a DosFile must not outlive its Dos, and a
  // new hook also takes effect on files already open.
  FaultHook fault_hook;
};

Dos::Dos(HostProcess process) : state_(std::make_unique<State>(std::move(process))) {}

Dos::~Dos() = default;

std::string Dos::StartError() const {
  if (!IsHostDirectory(state_->process.working_directory)) {
    return "The current directory does not exist!";
  }
  if (state_->paths.DosPath(state_->start).size() > kMaxDirectory) {
    return std::string(kDirectoryTooDeep);
  }
  return "";
}

std::vector<std::string> Dos::Parameters() const {
  return DosParameters(state_->process.arguments, state_->start, state_->paths);
}

std::string Dos::GetEnv(std::string_view name) const {
  const std::map<std::string, std::string>& environment = state_->process.environment;
  auto found = environment.find(std::string(name));
  if (found == environment.end()) {  // To DOS the case of a name means nothing.
    // The map is sorted, so where both "PATH" and "Path" are set, a request for "path" gets
    // "PATH", the first of them.
    found = std::ranges::find(environment, DosUpperCase(name),
                              [](const auto& variable) { return DosUpperCase(variable.first); });
  }
  return found == environment.end() ? "" : found->second;
}

std::string Dos::SearchPath() const {
  const PathResolver& paths = state_->paths;
  std::string list = paths.DosPath(paths.Resolve(state_->process.program_directory, state_->start));
  for (const std::string& entry : SplitSearchPath(GetEnv("PATH"))) {
    // Relative entries count from the start directory, so the list does not shift with
    // ChangeDirectory. Entries that are no directory are dropped; the program's own folder goes in
    // unchecked.
    const DriveLocation location = paths.Resolve(entry, state_->start);
    if (IsHostDirectory(location.host_path)) list += ';' + paths.DosPath(location);
  }
  return list;
}

std::string Dos::DriveLetters() const { return state_->paths.drives().Letters(); }

std::string Dos::CurrentDirectory() const { return state_->paths.DosPath(state_->paths.Current()); }

bool Dos::ChangeDirectory(std::string_view path) {
  return path.empty() || state_->paths.ChangeDirectory(path);
}

std::string Dos::FullPath(std::string_view path) const {
  return state_->paths.DosPath(state_->paths.Resolve(path));
}

std::vector<DirectoryEntry> Dos::ListDirectory() {
  const DriveLocation& current = state_->paths.Current();
  const auto& names = state_->paths.ListCurrent().Names();
  std::vector<DirectoryEntry> entries;
  entries.reserve(names.size() + 1);

  if (current.host_path != state_->paths.drives().Root(current.drive)) {
    const auto parent = DescribeEntry(AT_FDCWD, HostParent(current.host_path), "..");
    // A parent that cannot be described is still listed, with size and time 0, so that the way up
    // stays.
    entries.push_back(parent.value_or(DirectoryEntry{.name = "..", .is_directory = true}));
  }
  // The entries are looked up relative to this descriptor, by host name alone. If it cannot be
  // opened, the list holds at most "..".
  const int directory = open(current.host_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return entries;
  for (const auto& [name, host_name] : names) {
    if (host_name.starts_with('.')) continue;
    // A dangling link, a device or an entry that has vanished since the names were read gives
    // nothing and is left out.
    if (auto entry = DescribeEntry(directory, host_name, name)) {
      entries.push_back(std::move(*entry));
    }
  }
  close(directory);
  return entries;
}

bool Dos::FileExists(std::string_view path) const { return IsHostFile(state_->HostPath(path)); }

bool Dos::DirectoryExists(std::string_view path) const {
  return IsHostDirectory(state_->HostPath(path));
}

std::optional<std::string> Dos::SearchFile(std::string_view name,
                                           std::string_view directories) const {
  std::vector<std::string_view> places = PathPieces(directories, ";");
  // PathPieces drops empty pieces, so the one for the current directory is put in front here.
  places.insert(places.begin(), "");
  for (const std::string_view place : places) {
    const std::string path = InDirectory(place, name);
    const std::string host_path = state_->HostPath(path);
    const auto own_name = OwnProgramName(host_path);
    // For a program of ours, the name without ".EXE" is what must exist: "C:\BIN\MORVIEW.EXE" is
    // found when "morview" lies in that host directory. The DOS path is returned all the same.
    if (IsHostFile(own_name ? HostChild(HostParent(host_path), *own_name) : host_path)) return path;
  }
  return std::nullopt;
}

std::optional<DosFile> Dos::Open(std::string_view path, OpenMode mode) const {
  return DosFile::Open(state_->HostPath(path), mode, state_->fault_hook);
}

std::optional<Bytes> Dos::ReadFile(std::string_view path, std::size_t limit) const {
  std::optional<DosFile> file = Open(path);
  const std::optional<std::uint64_t> size = file ? file->Size() : std::nullopt;
  if (!size) return std::nullopt;

  // A file that shrinks between Size and ReadAt gives fewer bytes than this, and the resize below
  // cuts off the unfilled rest.
  Bytes bytes(std::min<std::uint64_t>(*size, limit));
  const std::optional<std::size_t> count = file->ReadAt(0, bytes);
  if (!count || !file->Close()) return std::nullopt;
  bytes.resize(*count);
  return bytes;
}

bool Dos::ReplaceFile(std::string_view path, ByteView bytes,
                      const std::function<bool()>& still_wanted) {
  return DosFile::Replace(state_->HostPath(path), bytes, still_wanted, state_->fault_hook);
}

bool Dos::DeleteFile(std::string_view path) {
  return DosFile::Delete(state_->HostPath(path), state_->fault_hook);
}

ExecResult Dos::Execute(std::string_view program, std::string_view parameters) {
  if (program.empty()) return {.error = DosError::kFileNotFound};
  ChildProcess child{.program = state_->HostPath(program),
                     .arguments = SplitParameterText(parameters),
                     .environment = state_->process.environment,
                     .working_directory = state_->paths.Current().host_path};
  // A program of ours is taken from the directory that the path names if it is there, else from
  // the one that holds the running program. Its arguments stay in their DOS form; those of other
  // programs are turned into host spellings.
  if (const auto own_name = OwnProgramName(child.program)) {
    const std::string named = HostChild(HostParent(child.program), *own_name);
    const std::string beside_us = HostChild(state_->process.program_directory, *own_name);
    child.program = IsHostFile(named) ? named : beside_us;
  } else {
    for (std::string& argument : child.arguments) argument = HostArgument(argument, state_->paths);
  }
  return RunChildProcess(child);
}

void Dos::SetFaultHook(FaultHook hook) { state_->fault_hook = std::move(hook); }

}  // namespace mor
