#pragma once

#include <string_view>

#include "catalogue/tables/database_cell.h"
#include "catalogue/windows/database_window.h"
#include "platform/dos/dos.h"

namespace mor {

inline constexpr Tone kSortFailureTone{.hertz = 500, .milliseconds = 100};

// Sorts a copy of a main table, which then takes the file's place in one step. Records are ordered
// by the bytes of the text that they show in a column, a free one having none; those with the same
// text keep their order. False, with the file untouched, after any failure, and when another
// program has changed the table in the meantime.
bool SortTableFile(Dos& dos, std::string_view file_name, const ColumnSource& source);

// Sorts a table that may be written by the column under the cursor, and shows it again.
void SortDatabase(DatabaseWindow& database);

}  // namespace mor
