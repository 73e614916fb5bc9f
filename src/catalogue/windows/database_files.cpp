/*
 * Ties listed files to records of the main table. An entry's record_number carries the state
 * between calls: kNotLookedUp, kNotCatalogued or the number of its record. RecordOf brings that
 * state up to date and reads the record, from which LookUpFileEntry fills the option set, the
 * picture and the program name. ShowFileDatabaseInfo and AddFileToDatabase then move the window's
 * cursor to the record. As another program can change the table in between, a remembered number is
 * checked against the entry's identity before settings are written.
 */
#include "catalogue/windows/database_files.h"

#include <vector>

namespace mor {
namespace {

// Directories and entries already settled either way are left out. The pointers are borrowed and
// last only as long as the shared entries do.
std::vector<FileEntry*> NotLookedUp(std::span<const std::shared_ptr<FileEntry>> entries) {
  std::vector<FileEntry*> files;
  for (const std::shared_ptr<FileEntry>& entry : entries) {
    if (IsFile(*entry) && entry->record_number == kNotLookedUp) files.push_back(entry.get());
  }
  return files;
}

void SettleRecordNumbers(MainTable& table, std::span<FileEntry* const> entries) {
  // This has to come before the matching, which writes numbers only into the entries it finds.
  // Those it does not find are thereby settled as not catalogued.
  for (FileEntry* const entry : entries) entry->record_number = kNotCatalogued;
  table.MatchEntries(entries);
}

// Since the look-up, another program may have freed, reused or moved the record.
bool StillHasItsRecord(MainTable& table, const FileEntry& entry) {
  if (!IsCatalogued(entry)) return false;
  const std::optional<DatabaseRecord> record = table.ReadRecord(entry.record_number);
  return record && record->identity == entry.identity;
}

// The entry's record, looked up unless that has been done. A record that another program has
// since freed, reused or moved is not the entry's any more, and the entry is looked up anew.
std::optional<DatabaseRecord> RecordOf(MainTable& table, FileEntry& entry) {
  if (IsCatalogued(entry)) {
    std::optional<DatabaseRecord> record = table.ReadRecord(entry.record_number);
    // Three cases: a record that was read is compared by identity; one that exists but cannot be
    // read returns nothing and keeps the number; a number the table no longer has leads to a new
    // look-up.
    if (record ? record->identity == entry.identity : table.HasRecord(entry.record_number)) {
      return record;  // Its own, or one that cannot be read just now.
    }
    entry.record_number = kNotLookedUp;
  }
  FileEntry* const wanted = &entry;
  // An entry settled as kNotCatalogued skips this, so asking again about an unknown file costs no
  // pass over the table.
  if (entry.record_number == kNotLookedUp) SettleRecordNumbers(table, {&wanted, 1});
  if (!IsCatalogued(entry)) return std::nullopt;
  return table.ReadRecord(entry.record_number);
}

std::string NameOf(const DatabaseWindow& database, const DatabaseRecord& record, LinkKind kind) {
  LinkTable* const table = database.link_tables[kind];
  return table ? table->LinkName(record.links[kind]) : "";
}

bool ShowRecordPicture(const DatabaseWindow& database, const DatabaseRecord& record,
                       std::optional<Point> thumbnail) {
  LinkTable* const pictures = database.link_tables[LinkKind::kPictures];
  if (!pictures) return false;
  const Link link = record.links[LinkKind::kPictures];
  return thumbnail ? pictures->DrawLinkPictureAt(link, *thumbnail)
                   : pictures->ShowLinkPicture(link);
}

// The record may be newer than the page.
void GotoRecord(DatabaseWindow& database, int number) {
  database.position.records.current = number;
  // ScrollToCurrentRecord asks for a reload only when the page has to move. A record that was just
  // added inside the visible page would otherwise be drawn from the old page.
  database.reload = true;
  ScrollToCurrentRecord(database, /*redraw=*/true);
}

bool AddRecordFor(MainTable& table, FileEntry& entry, OptionSet& option_set) {
  const std::optional<int> number =
      table.AddRecord({.identity = entry.identity, .settings = GetOptionHeader(option_set)});
  // On failure the entry keeps its state and the option set stays marked as modified, so nothing
  // is lost.
  if (!number) return false;
  entry.record_number = *number;
  ClearOptionSetModified(option_set);
  return true;
}

}  // namespace

FileDatabaseInfo LookUpFileEntry(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set,
                                 const LookUpOptions& options) {
  if (!database.table.IsOpen()) return {};
  // This comes before the test for a null entry, so that a call without a file can still clear the
  // settings. With a closed table the option set is not touched at all.
  if (options.reset_options) option_set = {};
  if (!entry) return {};
  const std::optional<DatabaseRecord> record = RecordOf(database.table, *entry);
  // The entry can be catalogued although its record could not be read just now. The settings then
  // stay as they were.
  if (!record) return {.catalogued = IsCatalogued(*entry)};
  SetOptionSet(option_set, record->settings, NameOf(database, *record, LinkKind::kSpecial));
  return {.catalogued = true,
          .picture_shown = ShowRecordPicture(database, *record, options.thumbnail),
          .prog_name = NameOf(database, *record, LinkKind::kProgs)};
}

FileDatabaseInfo ShowFileDatabaseInfo(DatabaseWindow& database, FileEntry* entry,
                                      OptionSet& option_set, std::optional<Point> thumbnail) {
  FileDatabaseInfo info = LookUpFileEntry(database, entry, option_set,
                                          {.reset_options = !entry, .thumbnail = thumbnail});
  if (entry && info.catalogued) GotoRecord(database, entry->record_number);
  return info;
}

void MarkKnownFiles(DatabaseWindow& database, std::span<const std::shared_ptr<FileEntry>> entries) {
  // Entries without a match stay kNotLookedUp here, whereas LookUpFileEntries settles them as
  // kNotCatalogued.
  database.table.MatchEntries(NotLookedUp(entries));
}

void LookUpFileEntries(DatabaseWindow& database,
                       std::span<const std::shared_ptr<FileEntry>> entries) {
  if (!database.table.IsOpen()) return;
  const std::vector<FileEntry*> files = NotLookedUp(entries);
  for (FileEntry* const file : files) {
    FileEntryChecksum(*file, database.context.dos, /*force=*/false);
  }
  SettleRecordNumbers(database.table, files);
}

bool AddFileToDatabase(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set) {
  if (!database.table.IsOpen() || !entry) return false;
  if (!StillHasItsRecord(database.table, *entry)) {
    entry->record_number = kNotLookedUp;
    // The look-up loads the settings of a record it finds. They go into a scratch set, so that the
    // caller's own are still there to be stored in a new record.
    OptionSet scratch;
    LookUpFileEntry(database, entry, scratch);
  }
  // A file that has a record already also sounds the tone, but still counts as success. If the
  // look-up finds record 7, nothing is added, the cursor goes to 7 and the result is true.
  if (IsCatalogued(*entry) || !AddRecordFor(database.table, *entry, option_set)) {
    database.context.terminal().Beep(kRefusalTone);
  }
  if (IsCatalogued(*entry)) GotoRecord(database, entry->record_number);
  return IsCatalogued(*entry);
}

void StoreFileSettings(DatabaseWindow& database, const FileEntry* entry, OptionSet& option_set) {
  if (!database.table.IsWritable() || !OptionSetModified(option_set) || !entry) return;
  // Without this check the settings could land in a record that by now belongs to another file.
  if (!StillHasItsRecord(database.table, *entry)) return;
  if (database.table.WriteSettings(entry->record_number, GetOptionHeader(option_set))) {
    // Cleared only after a successful write, so a later call tries again after a failure.
    ClearOptionSetModified(option_set);
    database.reload = true;
  } else {
    database.context.terminal().Beep(kRefusalTone);
  }
}

}  // namespace mor
