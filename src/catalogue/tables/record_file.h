#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/dos/dos.h"

namespace mor {

// A file of records of one length, numbered from 1. Every operation opens it anew, and so sees what
// another program has made of it. Bytes behind the last whole record do not count.
class RecordFile {
 public:
  // A missing file is created unless it is to be read-only. Without a name the file stays closed.
  RecordFile(const Dos& dos, std::string_view name, std::size_t record_length, bool read_only);

  bool IsOpen() const { return open_; }
  bool IsWritable() const { return open_ && !read_only_; }
  const std::string& FileName() const { return name_; }
  // These two tell what the last operation found.
  int RecordCount() const { return record_count_; }
  bool HasRecord(int number) const { return number >= 1 && number <= record_count_; }

 protected:
  // Answers false when it has seen enough.
  using Visitor = std::function<bool(int number, ByteView record)>;

  // Visits those of the records `first` to `last` that exist. False after an error.
  bool ScanRecords(int first, int last, const Visitor& visit);
  // As many of the records as exist; nothing after an error.
  template <typename Decoder, typename Record = std::invoke_result_t<Decoder, ByteView>>
  std::optional<std::vector<Record>> DecodeRecords(int first, int count, Decoder decode) {
    std::vector<Record> records;
    const bool read = ScanRecords(first, first + (count - 1), [&](int /*number*/, ByteView bytes) {
      records.push_back(decode(bytes));
      return true;
    });
    if (!read) return std::nullopt;
    return records;
  }
  // Visits the first `length` bytes of each listed record that exists. False after an error.
  bool ReadRecordHeads(std::span<const int> numbers, std::size_t length, const Visitor& visit);

  // These two return only once the bytes are on the disk, so writes to several files keep their
  // order even across a power cut. After a failure the bytes may or may not have arrived.
  bool WriteField(int number, std::size_t offset, ByteView bytes);
  // Gives the new record's number, and refuses one above `highest_number`.
  std::optional<int> AppendRecord(ByteView record, int highest_number);

 private:
  std::optional<DosFile> OpenAndCount(OpenMode mode);
  std::optional<DosFile> OpenForReading();
  std::optional<DosFile> OpenForWriting();
  std::uint64_t OffsetOf(int number) const;

  const Dos& dos_;
  std::string name_;
  std::size_t record_length_;
  bool read_only_;
  bool open_ = false;
  int record_count_ = 0;
};

}  // namespace mor
