/*
 * Opens, reads, writes, replaces and deletes regular host files through raw descriptors. A DosFile
 * owns one descriptor, with kClosed standing for none, and works at the offsets it is given.
 * Replace fills a hidden temporary file beside the target and renames it into place once its bytes
 * are on the disk. The fault hook can turn an operation into a failure, and sees the path that the
 * caller gave.
 */
#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/dos/host_path.h"

namespace mor {
namespace {

constexpr int kClosed = -1;
constexpr mode_t kNewFilePermissions = 0666;  // Less the user's umask.
constexpr mode_t kPermissionBits = 07777;
constexpr int kMaxLinkChain = 40;

int OpenDescriptor(const std::string& host_path, OpenMode mode) {
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;  // A FIFO must not make us wait.
  flags |= mode == OpenMode::kRead ? O_RDONLY : O_RDWR;
  if (mode == OpenMode::kCreateNew) flags |= O_CREAT | O_EXCL;
  return open(host_path.c_str(), flags, kNewFilePermissions);
}

std::optional<struct stat> StatusOf(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 ? std::optional(status) : std::nullopt;
}

bool WriteAll(int descriptor, std::uint64_t offset, ByteView bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = pwrite(descriptor, &bytes[done], bytes.size() - done, offset + done);
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 ends the loop as a failure, since trying again might never get further.
    if (count <= 0) return false;
    done += count;
  }
  return true;
}

// Where a chain of links ends, whether or not a file is there yet.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int link = 0; link < kMaxLinkChain; ++link) {
    std::error_code no_link;
    const std::filesystem::path target = std::filesystem::read_symlink(path, no_link);
    if (no_link) break;
    // A relative target counts from the directory that holds the link, while an absolute one
    // replaces the whole path. Links that run in a circle are given up after 40 steps; the result
    // is then still a link that leads to no file, and MayReplace refuses it.
    path = path.parent_path() / target;
  }
  return path;
}

// Renaming would get round a write protection, and would put a file in the place of a device.
bool MayReplace(const std::string& path) {
  return !IsHostEntry(path) || (IsHostFile(path) && access(path.c_str(), W_OK) == 0);
}

// The file goes into the target's own directory because a rename cannot cross file systems, and
// its leading dot keeps it out of ListDirectory. The process number keeps two running programs
// apart.
std::string UnusedHiddenPath(const std::string& directory) {
  std::string path = HostChild(directory, ".morview-" + std::to_string(getpid()));
  while (IsHostEntry(path)) path += '+';
  return path;
}

// As far as we may: only root gives files away, and some file systems keep no permissions.
void CopyOwnerAndPermissions(const std::string& from, int descriptor) {
  struct stat status {};
  if (stat(from.c_str(), &status) != 0) return;
  // The owner comes before the permissions, because changing it can clear the set-user-ID and
  // set-group-ID bits that fchmod then sets. If the owner is refused, the group alone is tried.
  if (fchown(descriptor, status.st_uid, status.st_gid) != 0) {
    std::ignore = fchown(descriptor, getuid(), status.st_gid);
  }
  fchmod(descriptor, status.st_mode & kPermissionBits);
}

// A rename may be lost in a crash until its directory is synced. Errors are ignored here, as the
// new file is already in place.
void SyncDirectory(const std::string& directory) {
  const int descriptor = OpenDescriptor(directory, OpenMode::kRead);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

bool MadeToFail(const FaultHook& hook, FileOperation operation, const std::string& host_path) {
  return hook && hook(operation, host_path);
}

}  // namespace

DosFile::DosFile(int descriptor, std::string host_path, const FaultHook& fault_hook)
    : descriptor_(descriptor), host_path_(std::move(host_path)), fault_hook_(&fault_hook) {}

DosFile::DosFile(DosFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, kClosed)),
      host_path_(std::move(other.host_path_)),
      fault_hook_(other.fault_hook_) {}

// The swap hands the old descriptor to `other`, whose destructor closes it.
DosFile& DosFile::operator=(DosFile&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(host_path_, other.host_path_);
  std::swap(fault_hook_, other.fault_hook_);
  return *this;
}

DosFile::~DosFile() {
  if (descriptor_ != kClosed) close(descriptor_);
}

std::optional<DosFile> DosFile::Open(std::string host_path, OpenMode mode, const FaultHook& hook) {
  if (MadeToFail(hook, FileOperation::kOpen, host_path)) return std::nullopt;
  const int descriptor = OpenDescriptor(host_path, mode);
  // The object takes the descriptor before the checks, so a directory or device that was opened is
  // closed again on the early return. A failed open gives -1, for which StatusOf has nothing.
  DosFile file(descriptor, std::move(host_path), hook);
  const auto status = StatusOf(descriptor);
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return file;
}

bool DosFile::Replace(const std::string& host_path, ByteView bytes,
                      const std::function<bool()>& still_wanted, const FaultHook& hook) {
  const std::filesystem::path target = FollowLinks(host_path);
  if (!MayReplace(target) || MadeToFail(hook, FileOperation::kOpen, host_path)) return false;

  // To the fault hook, the temporary file goes by the name that it is going to have.
  const std::string temporary = UnusedHiddenPath(target.parent_path());
  DosFile file(kClosed, host_path, hook);
  file.descriptor_ = OpenDescriptor(temporary, OpenMode::kCreateNew);
  if (file.descriptor_ == kClosed) return false;

  CopyOwnerAndPermissions(target, file.descriptor_);
  // The order carries the promise of the old bytes or the new: data is written, synced and closed
  // before the rename makes it visible. The chain stops at the first failure, and then the
  // temporary file is removed and the target is as it was. `still_wanted` comes late, so a change
  // of mind during a slow write still counts.
  if (!file.WriteAt(0, bytes) || !file.Sync() || !file.Close() ||
      (still_wanted && !still_wanted()) || file.Fails(FileOperation::kRename) ||
      std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(target.parent_path());
  return true;
}

bool DosFile::Delete(const std::string& host_path, const FaultHook& hook) {
  // IsHostFile follows links but unlink does not: of a link to a file, the link goes and the file
  // stays.
  return !MadeToFail(hook, FileOperation::kDelete, host_path) && IsHostFile(host_path) &&
         unlink(host_path.c_str()) == 0;
}

std::optional<std::uint64_t> DosFile::Size() const {
  const auto status = StatusOf(descriptor_);
  if (!status) return std::nullopt;
  return status->st_size;
}

std::optional<PackedTime> DosFile::Time() const {
  const auto status = StatusOf(descriptor_);
  if (!status) return std::nullopt;
  return PackTime(LocalTime(status->st_mtime));
}

std::optional<std::size_t> DosFile::ReadAt(std::uint64_t offset, MutableBytes into) const {
  if (Fails(FileOperation::kRead)) return std::nullopt;
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t count = pread(descriptor_, &into[done], into.size() - done, offset + done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool DosFile::ReadAllAt(std::uint64_t offset, MutableBytes into) const {
  // On an error ReadAt gives an empty optional, which equals no number, so the result is false as
  // for a short read.
  return ReadAt(offset, into) == into.size();
}

bool DosFile::WriteAt(std::uint64_t offset, ByteView bytes) {
  const std::optional<std::uint64_t> size = Size();
  if (!size || Fails(FileOperation::kWrite)) return false;
  if (WriteAll(descriptor_, offset, bytes)) return true;
  // Takes back growth only. If 200 bytes at offset 900 of a 1000-byte file stop after 150, the
  // file has 1050 bytes and is cut to 1000, but bytes 900 to 999 keep their new content.
  if (offset + bytes.size() > *size) std::ignore = ftruncate(descriptor_, *size);
  return false;
}

bool DosFile::Sync() {
  // A file system that cannot sync says EINVAL, and has done all it can.
  return !Fails(FileOperation::kSync) && (fdatasync(descriptor_) == 0 || errno == EINVAL);
}

bool DosFile::Close() {
  // The descriptor is given up whatever close says, so the destructor does not close it again. The
  // hook is asked afterwards, so a close that is made to fail still frees the descriptor. A second
  // call closes -1 and returns false.
  const bool closed = close(std::exchange(descriptor_, kClosed)) == 0;
  return !Fails(FileOperation::kClose) && closed;
}

bool DosFile::Fails(FileOperation operation) const {
  return MadeToFail(*fault_hook_, operation, host_path_);
}

}  // namespace mor
