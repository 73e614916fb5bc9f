/*
 * Converts a file's identity to and from the bytes of a catalogue record, and fills in its
 * checksum on request. Reading and writing go through the same fields in the same order, so a
 * change to one needs the same change in the other.
 */
#include "spectrum/formats/file_entry.h"

namespace mor {
namespace {

constexpr std::uint8_t kTypeMask = 0x7F;
constexpr int kTapeLayoutBit = 7;

}  // namespace

FileKind DecodeKindByte(std::uint8_t byte) {
  // 0x85 gives type 5, a tape, and layout 1. Type codes without an enumerator are kept as they
  // are, so encoding gives the same byte again.
  return {.type = static_cast<FileType>(byte & kTypeMask),
          .tape_layout = static_cast<TapeLayout>(byte >> kTapeLayoutBit)};
}

std::uint8_t EncodeKindByte(FileKind kind) {
  return static_cast<int>(kind.type) | static_cast<int>(kind.tape_layout) << kTapeLayoutBit;
}

FileIdentity ReadFileIdentity(ByteReader& in) {
  return {
      .kind = DecodeKindByte(in.Byte()),
      .name = in.PrefixedText(kMaxFileName),
      .size = static_cast<std::int32_t>(in.Long()),
      .time = in.Long(),
      .checksum = ReadChecksum(in),
  };
}

void WriteFileIdentity(ByteWriter& out, const FileIdentity& identity) {
  out.Byte(EncodeKindByte(identity.kind))
      .PrefixedText(identity.name, kMaxFileName)
      .Long(identity.size)
      .Long(identity.time);
  WriteChecksum(out, identity.checksum);
}

void FileEntryChecksum(FileEntry& entry, const Dos& dos, bool force) {
  FileIdentity& file = entry.identity;
  // The sizes that stand for directories and drives are negative, so this test leaves them out
  // along with empty files.
  if (file.size > 0) FileChecksum(dos, file.name, file.checksum, force);
}

}  // namespace mor
