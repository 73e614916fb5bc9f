#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/tables/columns.h"
#include "catalogue/tables/database_record.h"
#include "catalogue/tables/link_file.h"
#include "framework/profile/config.h"

namespace mor {

struct DatabaseCell {
  DatabaseColumn column;
  int width;
  int record_number;
  const DatabaseRecord& record;
  std::string_view link_name;  // What the record's link names, in a link column.
};

// Numbers are right-aligned in the width, and a directory is shortened to it; any other text is for
// the caller to cut or pad. A free record has its number, and dashes in all other columns.
std::string FormatDatabaseCell(const DatabaseCell& cell, const ConfigValues& config);

// What a column's texts are made from, apart from the records.
struct ColumnSource {
  DatabaseColumn column;
  LinkFile* link_file;  // That of a link column, if the program uses it; else null.
  const ConfigValues& config;
};

// Gives one of a run of records, which count from 0.
using RecordAt = std::function<DatabaseRecord(std::size_t place)>;

// The `link_name` of each record's cell in a column. Every name is read once, so this suits a whole
// table as well as a page. Nothing when they cannot be read.
std::optional<std::vector<std::string>> ReadLinkNames(const ColumnSource& source, std::size_t count,
                                                      const RecordAt& record_at);

// FormatDatabaseCell for one column of a run of records, the first of which has `first_number`.
// Link names that cannot be read are shown as empty.
std::vector<std::string> FormatDatabaseColumn(const ColumnSource& source, int width,
                                              std::span<const DatabaseRecord> records,
                                              int first_number);

}  // namespace mor
