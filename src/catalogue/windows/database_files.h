#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "catalogue/windows/database_window.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"

// What ties listed files to their records. A null entry stands for "no file is loaded".

namespace mor {

struct LookUpOptions {
  bool reset_options = false;
  // Where to draw the record's picture at half size. Otherwise it goes into the picture window.
  std::optional<Point> thumbnail;
};

struct FileDatabaseInfo {
  bool catalogued = false;
  bool picture_shown = false;
  std::string prog_name;
};

// Finds the entry's record unless that has been tried, shows its picture and loads its settings.
FileDatabaseInfo LookUpFileEntry(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set,
                                 const LookUpOptions& options = {});
// The same, and the record becomes the current one.
FileDatabaseInfo ShowFileDatabaseInfo(DatabaseWindow& database, FileEntry* entry,
                                      OptionSet& option_set, std::optional<Point> thumbnail = {});

// Gives their record numbers to the entries that have not been looked up, in one pass over the
// table. Their checksums must have been computed. Those without a record stay as they are.
void MarkKnownFiles(DatabaseWindow& database, std::span<const std::shared_ptr<FileEntry>> entries);
// Computes the checksums of a page of files, and settles for all of them whether they are
// catalogued, in one pass over the table instead of one for each.
void LookUpFileEntries(DatabaseWindow& database,
                       std::span<const std::shared_ptr<FileEntry>> entries);

// True when the file's own record is now the current one, be it new or not.
bool AddFileToDatabase(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set);
// Writes modified settings into the file's record, if that is still the file's.
void StoreFileSettings(DatabaseWindow& database, const FileEntry* entry, OptionSet& option_set);

}  // namespace mor
