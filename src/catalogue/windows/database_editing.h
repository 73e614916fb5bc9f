#pragma once

#include <optional>
#include <string>

#include "catalogue/windows/database_window.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"

// The commands on the current record. A change that cannot be stored sounds the refusal tone.

namespace mor {

struct CellEdit {
  bool choose = false;           // A link is picked from its list instead of typed.
  Key first_key = Key::kNone;    // Starts the edit, and replaces the old text.
  Key rename_key = Key::kAltF2;  // In the chooser.
};

// Does nothing in a column that cannot be edited.
void EditCurrentCell(DatabaseWindow& database, const CellEdit& edit = {});

// The current directory becomes the record's.
void SetDirectoryLink(DatabaseWindow& database);
// AddFileToDatabase, and with Auto-Set-Path SetDirectoryLink on that file's record.
void CatalogueLoadedFile(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set);

// Frees the record, and gives its number.
std::optional<int> ClearCurrentRecord(DatabaseWindow& database);

struct RecordFileLocation {
  std::string file_name;
  bool directory_changed = false;
};

// Makes the record's directory the current one. Nothing when it has none that can be entered.
std::optional<RecordFileLocation> GotoRecordDirectory(DatabaseWindow& database);

}  // namespace mor
