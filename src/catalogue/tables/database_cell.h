#pragma once

#include <string>
#include <string_view>

#include "catalogue/tables/columns.h"
#include "catalogue/tables/database_record.h"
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

}  // namespace mor
