#pragma once

#include <optional>
#include <span>
#include <vector>

#include "catalogue/tables/database_record.h"
#include "catalogue/tables/record_file.h"
#include "framework/profile/config.h"

namespace mor {

// DATABASE.TBL: one record for each catalogued file. Records are freed and reused, never removed.
class MainTable : public RecordFile {
 public:
  MainTable(const Dos& dos, const ConfigValues& config);

  std::optional<DatabaseRecord> ReadRecord(int number);
  // As many of them as exist; nothing after an error.
  std::optional<std::vector<DatabaseRecord>> ReadRecords(int first, int count);

  // Both write only into a record that exists.
  bool WriteRecord(int number, const DatabaseRecord& record);
  bool WriteSettings(int number, const OptionSetHeader& settings);
  // Takes the first free record, or else appends one. Gives its number.
  std::optional<int> AddRecord(const DatabaseRecord& record);

  // Gives each entry the number of the first record that matches it, if one does, in a single pass
  // over the table. The entries are those of one directory: no two have the same name.
  void MatchEntries(std::span<FileEntry* const> entries);
};

}  // namespace mor
