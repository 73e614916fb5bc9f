/*
 * Treats a file as an array of equal records, with scans, reads of record heads, writes inside a
 * record and appends. The constructor settles whether the file is open and writable. After that
 * OpenForReading and OpenForWriting recount the records from the file's size, so record numbers
 * are checked after the open and not before it.
 */
#include "catalogue/tables/record_file.h"

#include <algorithm>
#include <limits>

#include "framework/files/file_names.h"
#include "framework/files/table_files.h"

namespace mor {
namespace {

// Few calls to the system, and a buffer that stays in the processor's cache.
constexpr std::size_t kBytesPerRead = 128 * 1024;

// Leaves room to count a page beyond the end.
constexpr std::uint64_t kMaxRecords = std::numeric_limits<int>::max() / 2;

}  // namespace

RecordFile::RecordFile(const Dos& dos, std::string_view name, std::size_t record_length,
                       bool read_only)
    : dos_(dos), record_length_(record_length), read_only_(read_only) {
  if (name.empty()) return;
  name_ = FullFileName(dos, name);
  const bool created =
      !read_only && !dos.FileExists(name_) && dos.Open(name_, OpenMode::kCreateNew);
  open_ = created || OpenAndCount(OpenMode::kRead);
  if (IsWritable()) read_only_ = !ProbeWriteAccess(dos, name_);
}

bool RecordFile::ScanRecords(int first, int last, const Visitor& visit) {
  const std::optional<DosFile> file = OpenForReading();
  if (!file) return false;
  // This must follow the open, which refreshes the count.
  last = std::min(last, record_count_);

  const int records_per_read = static_cast<int>(kBytesPerRead / record_length_);
  Bytes buffer;
  for (int number = std::max(first, 1); number <= last;) {
    // With records of 100 bytes, 1310 fit into the 131072 bytes of one read; the last read shrinks
    // to what is left.
    buffer.resize(std::min(records_per_read, last - number + 1) * record_length_);
    if (!file->ReadAllAt(OffsetOf(number), buffer)) return false;
    for (ByteView rest = buffer; !rest.empty(); rest = rest.subspan(record_length_)) {
      if (!visit(number++, rest.first(record_length_))) return true;
    }
  }
  return true;
}

bool RecordFile::ReadRecordHeads(std::span<const int> numbers, std::size_t length,
                                 const Visitor& visit) {
  if (numbers.empty()) return true;
  const std::optional<DosFile> file = OpenForReading();
  if (!file) return false;
  Bytes head(length);
  for (const int number : numbers) {
    if (!HasRecord(number)) continue;
    if (!file->ReadAllAt(OffsetOf(number), head)) return false;
    // The buffer is filled again for the next record, so a visitor must copy what it wants to
    // keep.
    if (!visit(number, head)) break;
  }
  return true;
}

bool RecordFile::WriteField(int number, std::size_t offset, ByteView bytes) {
  std::optional<DosFile> file = OpenForWriting();
  return file && HasRecord(number) && file->WriteAt(OffsetOf(number) + offset, bytes) &&
         file->Sync();
}

std::optional<int> RecordFile::AppendRecord(ByteView record, int highest_number) {
  std::optional<DosFile> file = OpenForWriting();
  if (!file || record_count_ >= highest_number) return std::nullopt;
  // Not at the file's end: there may be the rest of a record whose write was cut short.
  if (!file->WriteAt(OffsetOf(record_count_ + 1), record) || !file->Sync()) return std::nullopt;
  // The count grows only after the sync, so a failed append leaves it as the open found it.
  return ++record_count_;
}

std::optional<DosFile> RecordFile::OpenAndCount(OpenMode mode) {
  std::optional<DosFile> file = dos_.Open(name_, mode);
  const std::optional<std::uint64_t> size = file ? file->Size() : std::nullopt;
  if (!size || *size / record_length_ > kMaxRecords) return std::nullopt;
  // The division drops a partial record: 250 bytes at 100 each count as 2, and the next append
  // starts at byte 200, over the remains.
  record_count_ = static_cast<int>(*size / record_length_);
  return file;
}

std::optional<DosFile> RecordFile::OpenForReading() {
  return IsOpen() ? OpenAndCount(OpenMode::kRead) : std::nullopt;
}

std::optional<DosFile> RecordFile::OpenForWriting() {
  return IsWritable() ? OpenAndCount(OpenMode::kUpdate) : std::nullopt;
}

std::uint64_t RecordFile::OffsetOf(int number) const {
  // Widened before the multiplication, so that offsets beyond the range of int come out right.
  return static_cast<std::uint64_t>(number - 1) * record_length_;
}

}  // namespace mor
