#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/files/checksum.h"
#include "framework/memory/byte_reader.h"
#include "framework/memory/byte_writer.h"
#include "platform/dos/dos_time.h"

namespace mor {

// The codes are stored in the catalogue.
enum class FileType : std::uint8_t {
  kNone = 0,  // A directory or a drive, or no file at all.
  kZ80 = 1,
  kSp = 2,
  kSna = 3,
  kScreen = 4,
  kTape = 5,
  kUser = 6,
  kAscii = 7,
  kSem = 8,
  kOldSp = 9,
  kPrg = 10,
};

enum class TapeLayout : std::uint8_t { kLengthPrefixed, kWarajevo };

// Stored as one byte: the type in bits 0 to 6, the layout in bit 7. Files other than tapes carry a
// layout too, and it counts when two kinds are compared.
struct FileKind {
  FileType type = FileType::kNone;
  TapeLayout tape_layout = TapeLayout::kLengthPrefixed;

  bool operator==(const FileKind&) const = default;
};

FileKind DecodeKindByte(std::uint8_t byte);
std::uint8_t EncodeKindByte(FileKind kind);

// What stands for the size of an entry that is no file.
inline constexpr std::int32_t kParentDirectorySize = -1;
inline constexpr std::int32_t kSubdirectorySize = -3;
inline constexpr std::int32_t kDriveSize = -4;

// All that the catalogue recognises a file by: the first bytes of each of its records.
struct FileIdentity {
  FileKind kind;
  std::string name;  // 8.3, in upper case.
  std::int32_t size = 0;
  PackedTime time = 0;
  ChecksumRecord checksum{};  // All zero until computed.

  bool operator==(const FileIdentity&) const = default;
};
inline constexpr std::size_t kFileIdentitySize = 29;

FileIdentity ReadFileIdentity(ByteReader& in);
void WriteFileIdentity(ByteWriter& out, const FileIdentity& identity);

// What stands for the record number of an entry that has none.
inline constexpr std::int32_t kNotLookedUp = 0;
inline constexpr std::int32_t kNotCatalogued = -1;

// A file, directory or drive of the FILES list.
struct FileEntry {
  FileIdentity identity;
  std::int32_t record_number = kNotLookedUp;  // In DATABASE.TBL.
};

inline bool IsFile(const FileEntry& entry) { return entry.identity.size >= 0; }
inline bool IsCatalogued(const FileEntry& entry) { return entry.record_number > 0; }

// Computes the checksum of a file that is not empty, unless it has one and `force` is false.
void FileEntryChecksum(FileEntry& entry, const Dos& dos, bool force);

}  // namespace mor
