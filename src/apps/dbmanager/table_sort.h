#pragma once

#include <string_view>

#include "catalogue/tables/columns.h"
#include "catalogue/tables/link_file.h"
#include "catalogue/windows/database_window.h"
#include "framework/profile/config.h"
#include "platform/dos/dos.h"

namespace mor {

inline constexpr Tone kSortFailureTone{.hertz = 500, .milliseconds = 100};

// Records are ordered by the bytes of the text that they show in a column. A free one has no text.
struct SortOrder {
  DatabaseColumn column;
  LinkFile* link_file;  // That of a link column; null for any other.
  const ConfigValues& config;
};

// Sorts a copy of a main table, which then takes the file's place in one step. Records with the
// same text keep their order. False, with the file untouched, after any failure, and when another
// program has changed the table in the meantime.
bool SortTableFile(Dos& dos, std::string_view file_name, const SortOrder& order);

// Sorts a table that may be written by the column under the cursor, and shows it again.
void SortDatabase(DatabaseWindow& database);

}  // namespace mor
