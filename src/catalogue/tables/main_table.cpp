/*
 * Reads, writes, adds to and searches a table of fixed-length file records, leaving the file
 * itself to RecordFile. Records come in through DecodeRecords and go out whole, or as the settings
 * field alone. Adding and matching both scan from record 1 and stop early once their visitor has
 * what it needs.
 */
#include "catalogue/tables/main_table.h"

#include <bitset>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "framework/memory/byte_reader.h"

namespace mor {
namespace {

constexpr int kAnyRecord = std::numeric_limits<int>::max();

constexpr std::size_t kNameLengthOffset = 1;
constexpr std::size_t kByteSumOffset = 22;

// The entries that no record has matched yet.
class WantedEntries {
 public:
  explicit WantedEntries(std::span<FileEntry* const> entries) {
    by_name_.reserve(entries.size());
    for (FileEntry* const entry : entries) {
      // The keys are views of the entries' own names, so the entries must stay alive and unchanged
      // while this object is in use.
      by_name_.emplace(entry->identity.name, entry);
      byte_sums_.set(entry->identity.checksum.byte_sum);
    }
  }

  bool IsEmpty() const { return by_name_.empty(); }

  void Match(int number, ByteView record) {
    // A clear bit proves that no entry has this sum. A set bit only lets the record through to the
    // full comparison, as bits stay set after their entry is matched.
    if (!byte_sums_[WordAt(record, kByteSumOffset)]) return;
    ByteReader in(record);
    const FileIdentity identity = ReadFileIdentity(in);
    const auto wanted = by_name_.find(identity.name);
    if (wanted == by_name_.end() || wanted->second->identity != identity) return;
    wanted->second->record_number = number;
    // Erasing makes the first match final: if records 3 and 9 both equal an entry, it keeps 3.
    by_name_.erase(wanted);
  }

 private:
  std::unordered_map<std::string_view, FileEntry*> by_name_;
  std::bitset<0x10000> byte_sums_;  // Rules most records out before they are decoded.
};

}  // namespace

MainTable::MainTable(const Dos& dos, const ConfigValues& config)
    : RecordFile(dos, config.database.mainfile_path, kDatabaseRecordSize,
                 config.database.access_denied) {}

std::optional<DatabaseRecord> MainTable::ReadRecord(int number) {
  const auto records = ReadRecords(number, 1);
  if (!records || records->empty()) return std::nullopt;
  return records->front();
}

std::optional<std::vector<DatabaseRecord>> MainTable::ReadRecords(int first, int count) {
  return DecodeRecords(first, count, DecodeDatabaseRecord);
}

bool MainTable::WriteRecord(int number, const DatabaseRecord& record) {
  return WriteField(number, 0, EncodeDatabaseRecord(record));
}

bool MainTable::WriteSettings(int number, const OptionSetHeader& settings) {
  return WriteField(number, kSettingsOffset, settings);
}

std::optional<int> MainTable::AddRecord(const DatabaseRecord& record) {
  std::optional<int> free_record;
  // Stopping at a free record still counts as success, so `searched` is false only after an error.
  const bool searched = ScanRecords(1, kAnyRecord, [&](int number, ByteView bytes) {
    if (ByteAt(bytes, kNameLengthOffset) == 0) free_record = number;
    return !free_record;
  });
  if (!searched) return std::nullopt;
  if (!free_record) return AppendRecord(EncodeDatabaseRecord(record), kAnyRecord);
  return WriteRecord(*free_record, record) ? free_record : std::nullopt;
}

void MainTable::MatchEntries(std::span<FileEntry* const> entries) {
  if (entries.empty()) return;
  WantedEntries wanted(entries);
  ScanRecords(1, kAnyRecord, [&](int number, ByteView record) {
    wanted.Match(number, record);
    return !wanted.IsEmpty();
  });
}

}  // namespace mor
