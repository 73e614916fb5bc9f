#pragma once

#include "catalogue/windows/database_window.h"
#include "catalogue/windows/files_list.h"

namespace mor {

// The keys that the DATABASE window has in every program: the moves, the column commands, Enter,
// typing, F4 and Del. Del puts the key help back after its question, and has a FILES list forget
// the record.
KeyUse HandleDatabaseKey(DatabaseWindow& database, Key key, FilesList* files = nullptr);

}  // namespace mor
