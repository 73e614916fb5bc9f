#include "apps/dbmanager/table_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/tables/database_record.h"
#include "framework/memory/guarded.h"

namespace mor {
namespace {

constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kComparedAtOnce = 256 * kDatabaseRecordSize;
// Right-aligned in this many characters, the texts of any two numbers compare by value.
constexpr int kNumberWidth = 11;

// The keys of all records in one block: a sort that compares them leaps about in far less memory
// than it would among strings of their own.
class Keys {
 public:
  explicit Keys(std::size_t count) { ends_.reserve(count); }

  void Add(std::string_view key) {
    texts_ += key;
    ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
  }

  std::size_t size() const { return ends_.size(); }

  std::string_view operator[](std::size_t place) const {
    const std::uint32_t start = place == 0 ? 0 : ends_[place - 1];
    return std::string_view(texts_).substr(start, ends_[place] - start);
  }

 private:
  std::string texts_;
  std::vector<std::uint32_t> ends_;
};

// For each place in the sorted table, from 0, the place that its record comes from.
using Sources = std::vector<std::uint32_t>;

// Nothing when the link names cannot be read.
std::optional<Keys> SortKeys(ByteView table, const ColumnSource& source) {
  const std::size_t count = table.size() / kDatabaseRecordSize;
  // All records decoded together would take as much memory again as the table.
  const auto record_at = [table](std::size_t place) {
    return DecodeDatabaseRecord(table.subspan(place * kDatabaseRecordSize, kDatabaseRecordSize));
  };
  const auto link_names = ReadLinkNames(source, count, record_at);
  if (!link_names) return std::nullopt;

  // The width matters only to numbers and to directories, which must not be shortened.
  const int width = source.column == DatabaseColumn::kDirectory ? kMaxColumnLine : kNumberWidth;
  Keys keys(count);
  for (std::size_t place = 0; place < count; ++place) {
    const DatabaseRecord record = record_at(place);
    keys.Add(!IsUsed(record) ? std::string()
                             : FormatDatabaseCell({.column = source.column,
                                                   .width = width,
                                                   .record_number = static_cast<int>(place) + 1,
                                                   .record = record,
                                                   .link_name = (*link_names)[place]},
                                                  source.config));
  }
  return keys;
}

Sources SortRange(const Keys& keys) {
  Sources sources(keys.size());
  std::iota(sources.begin(), sources.end(), 0);
  const auto KeyCompare = [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; };
  std::ranges::stable_sort(sources, KeyCompare);
  return sources;
}

void SwapRecords(MutableBytes table, std::size_t a, std::size_t b) {
  std::ranges::swap_ranges(table.subspan(a * kDatabaseRecordSize, kDatabaseRecordSize),
                           table.subspan(b * kDatabaseRecordSize, kDatabaseRecordSize));
}

// Only whole records move, so bytes behind the last one stay where they are.
void Rearrange(MutableBytes table, Sources sources) {
  for (std::uint32_t start = 0; start < sources.size(); ++start) {
    std::uint32_t place = start;
    while (sources[place] != start) {
      SwapRecords(table, place, sources[place]);
      place = std::exchange(sources[place], place);
    }
    sources[place] = place;
  }
}

Sources WayBack(const Sources& sources) {
  Sources back(sources.size());
  for (std::uint32_t place = 0; place < sources.size(); ++place) back[sources[place]] = place;
  return back;
}

bool FileHolds(const Dos& dos, std::string_view file_name, ByteView bytes) {
  const std::optional<DosFile> file = dos.Open(file_name);
  if (!file) return false;
  std::array<std::uint8_t, kComparedAtOnce> buffer{};
  for (std::size_t offset = 0; offset < bytes.size(); offset += buffer.size()) {
    const MutableBytes found(buffer.data(), std::min(buffer.size(), bytes.size() - offset));
    if (!file->ReadAllAt(offset, found)) return false;
    if (!std::equal(found.begin(), found.end(), &bytes[offset])) return false;
  }
  return file->Size() == bytes.size();
}

bool SortAndReplace(Dos& dos, std::string_view file_name, const ColumnSource& source) {
  std::optional<Bytes> table = dos.ReadFile(file_name, kWholeFile);
  if (!table) return false;
  std::optional<Keys> keys = SortKeys(*table, source);
  if (!keys) return false;
  const Sources sources = SortRange(*keys);
  if (std::ranges::is_sorted(sources)) return true;

  Sources way_back = WayBack(sources);
  Rearrange(*table, sources);
  return dos.ReplaceFile(file_name, *table, [&] {
    Rearrange(*table, std::move(way_back));  // It is written by now; this spares a second copy.
    return FileHolds(dos, file_name, *table);
  });
}

}  // namespace

bool SortTableFile(Dos& dos, std::string_view file_name, const ColumnSource& source) {
  bool sorted = false;
  return TryAllocating([&] { sorted = SortAndReplace(dos, file_name, source); }) && sorted;
}

void SortDatabase(DatabaseWindow& database) {
  if (!database.table.IsWritable()) return;
  const ColumnSource source = SourceOfColumn(database, database.position.column);
  if (!SortTableFile(database.context.dos, database.table.FileName(), source)) {
    database.context.terminal().Beep(kSortFailureTone);
  }
  ReloadDatabaseWindow(database);
}

}  // namespace mor
