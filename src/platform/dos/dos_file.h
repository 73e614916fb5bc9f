#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos/bytes.h"
#include "platform/dos/dos_time.h"

namespace mor {

enum class OpenMode {
  kRead,
  kUpdate,     // Read and write a file that exists.
  kCreateNew,  // Read and write a new, empty file; fails when the name is taken.
};

enum class FileOperation { kOpen, kRead, kWrite, kSync, kClose, kRename, kDelete };

// Asked before each file operation; answering true makes it fail. Tests break the disk with it.
using FaultHook = std::function<bool(FileOperation operation, const std::string& host_path)>;

// An open file, made by Dos::Open. Every access names its offset, so there is no file position.
class DosFile {
 public:
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  std::optional<std::uint64_t> Size() const;
  std::optional<PackedTime> Time() const;

  // The number of bytes read, which is short only at the end of the file; nothing on an error.
  std::optional<std::size_t> ReadAt(std::uint64_t offset, MutableBytes into) const;
  // True only when all of `into` was filled.
  bool ReadAllAt(std::uint64_t offset, MutableBytes into) const;
  // True only when all was written. A failed write leaves the file no longer than it was.
  bool WriteAt(std::uint64_t offset, ByteView bytes);
  // Returns once what was written is on the disk.
  bool Sync();

  // For callers that care whether closing worked; the destructor closes in silence.
  bool Close();

 private:
  friend class Dos;
  DosFile(int descriptor, std::string host_path, const FaultHook& fault_hook);

  // The work of Dos::Open, Dos::ReplaceFile and Dos::DeleteFile, once the host path is known.
  static std::optional<DosFile> Open(std::string host_path, OpenMode mode, const FaultHook& hook);
  static bool Replace(const std::string& host_path, ByteView bytes,
                      const std::function<bool()>& still_wanted, const FaultHook& hook);
  static bool Delete(const std::string& host_path, const FaultHook& hook);

  bool Fails(FileOperation operation) const;

  int descriptor_;
  std::string host_path_;
  const FaultHook* fault_hook_;
};

}  // namespace mor
