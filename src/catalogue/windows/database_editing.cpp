/*
 * Carries out the commands on the current catalogue record: editing a cell, freeing the record and
 * going to its directory. An edit takes the record from ReadShownRecord, lets the user type or
 * choose, and passes the offered record to ChangeRecord, which reads it again and compares
 * identities before applying the change. Link cells add ChangeLink, which keeps the counts in the
 * linking files in step with the record. All of them share the DatabaseWindow, whose position,
 * page and reload flag tell which record is meant and what is on the screen.
 */
#include "catalogue/windows/database_editing.h"

#include <functional>
#include <string_view>

#include "catalogue/windows/database_files.h"
#include "catalogue/windows/text_prompt.h"
#include "framework/files/file_names.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

void Refuse(DatabaseWindow& database) {
  database.context.terminal().Beep(kRefusalTone);
  // The reload shows what the table holds now, so the user can see why the command was turned
  // down.
  ReloadDatabaseWindow(database);
}

// The current record, if it is a used one and the one on the screen. It is not when another program
// has sorted the table or reused the record, and a command would then hit the wrong one.
std::optional<DatabaseRecord> ReadShownRecord(DatabaseWindow& database) {
  std::optional<DatabaseRecord> record = ReadCurrentRecord(database);
  // With a reload pending the page is out of date, and comparing with it could refuse a good
  // record.
  if (database.reload) return record;

  const int row = database.position.records.Row();
  // A row below the last record of the page counts as an empty record.
  const DatabaseRecord shown =
      row <= std::ssize(database.page) ? database.page[row - 1] : DatabaseRecord{};
  // Two cases pass without a tone: the same identity in both places, or no record where the screen
  // shows a free row. A used row whose record has gone or has another identity is refused.
  if (record ? record->identity == shown.identity : !IsUsed(shown)) return record;
  Refuse(database);
  return std::nullopt;
}

// Another program may have written the record while the user was typing, so it is read again and
// the change goes into that.
void ChangeRecord(DatabaseWindow& database, const DatabaseRecord& offered,
                  const std::function<void(DatabaseRecord&)>& change) {
  std::optional<DatabaseRecord> record = ReadCurrentRecord(database);
  if (!database.table.IsWritable() || !record || record->identity != offered.identity) {
    return Refuse(database);
  }
  change(*record);
  // Done whether or not the change succeeded, so the screen follows the file and not the intended
  // value.
  ReloadDatabaseWindow(database);
}

// Null unless it is open.
LinkTable* TableOf(const DatabaseWindow& database, LinkKind kind) {
  LinkTable* const table = database.link_tables[kind];
  return table && table->LinkTableIsOpen() ? table : nullptr;
}

// Gives a link that is counted up already, unless it is the held one.
using LinkSource = std::function<std::optional<FoundLink>(Link held)>;

// Count the new link up, write the record, count the old link down: wherever this stops, no count
// is too low. Nothing is taken back after a failure, for a failed write may still have arrived.
void ChangeLink(DatabaseWindow& database, const DatabaseRecord& offered, LinkKind kind,
                const LinkSource& take_link) {
  ChangeRecord(database, offered, [&](DatabaseRecord& record) {
    // Not checked for null here: callers must have tested the table with TableOf first, as
    // EditLinkCell and SetDirectoryLink do.
    LinkTable& table = *database.link_tables[kind];
    // Taken from the record just read, not from the offered one, since another program may have
    // changed the link meanwhile and the count to lower is that of the link being replaced.
    const Link old_link = record.links[kind];
    const std::optional<FoundLink> taken = take_link(old_link);
    if (!taken) return database.context.terminal().Beep(kRefusalTone);

    record.links[kind] = taken->link;
    // Moving from a link with count 3 to one with count 1 first makes the new one 2, then writes
    // the record, then lowers the old one to 2. If the write fails, the counts stay at 3 and 2. An
    // unchanged link needs neither a write nor a count.
    if (taken->link != old_link && WriteCurrentRecord(database, record) &&
        !table.LinkCountDown(old_link)) {
      database.context.terminal().Beep(kRefusalTone);
    }
    table.ShowChosenLink(*taken);
  });
}

void LinkToName(DatabaseWindow& database, const DatabaseRecord& offered, LinkKind kind,
                std::string_view name) {
  ChangeLink(database, offered, kind,
             [&](Link held) { return database.link_tables[kind]->FindOrAddLink(name, held); });
}

void ChooseLinkForCell(DatabaseWindow& database, LinkKind kind, Key rename_key) {
  const std::optional<DatabaseRecord> offered = ReadShownRecord(database);
  if (!offered) return;
  LinkTable& table = *database.link_tables[kind];
  const std::optional<Link> chosen = table.ChooseLink(offered->links[kind], rename_key);
  if (!chosen) return RefreshDatabaseWindow(database);  // There may be new names to show.

  ChangeLink(database, *offered, kind, [&](Link held) -> std::optional<FoundLink> {
    // The held link already counts this record, so choosing it again must not raise its count.
    if (*chosen != held && !table.LinkCountUp(*chosen)) return std::nullopt;
    return FoundLink{.link = *chosen};
  });
}

void EditLinkText(DatabaseWindow& database, LinkKind kind, Key first_key) {
  const std::optional<DatabaseRecord> offered = ReadShownRecord(database);
  if (!offered) return;
  LinkTable& table = *database.link_tables[kind];
  const Link link = offered->links[kind];
  table.GotoLink(link);
  table.ShowLinkPicture(link);

  std::optional<std::string> name =
      PromptForText(database.context, table.LinkName(link), first_key);
  // Only a cancelled prompt stops here. An empty name goes on, and FindOrAddLink turns it into
  // kNoLink, which removes the link from the record.
  if (!name) return;
  // Typed directories are put in capitals, so games and GAMES reach the linking file as one name.
  if (kind == LinkKind::kDirectories) MakeUpper(*name);
  LinkToName(database, *offered, kind, *name);
}

void EditLinkCell(DatabaseWindow& database, LinkKind kind, const CellEdit& edit) {
  LinkTable* const table = TableOf(database, kind);
  if (!table) return;
  if (edit.choose) return ChooseLinkForCell(database, kind, edit.rename_key);
  table->RedrawLinkList();
  EditLinkText(database, kind, edit.first_key);
}

void EditRemark(DatabaseWindow& database, Key first_key) {
  const std::optional<DatabaseRecord> offered = ReadShownRecord(database);
  if (!offered) return;
  const std::optional<std::string> remark =
      PromptForText(database.context, offered->remark, first_key);
  // An empty text is a valid answer and clears the remark.
  if (!remark) return;
  ChangeRecord(database, *offered, [&](DatabaseRecord& record) {
    record.remark = *remark;
    WriteCurrentRecord(database, record);
  });
}

void EditYear(DatabaseWindow& database, Key first_key) {
  const std::optional<DatabaseRecord> offered = ReadShownRecord(database);
  if (!offered) return;
  // A record without a year offers an empty line, not the number that stands for no year.
  const std::string digits = offered->year == kNoYear ? "" : IntToText(offered->year);
  const std::optional<std::string> line =
      PromptForLine(database.context.input, digits + CursorMark, first_key);
  if (!line) return;

  const std::optional<int> year = database.context.evaluator.EvaluateNumberInRange(
      *line, {.min = kFirstYear, .max = kLastYear, .allow_empty = true});
  // Leaving the prompt changes nothing and makes no sound, but a line that gives no year in range
  // is refused.
  if (!year) return Refuse(database);
  ChangeRecord(database, *offered, [&](DatabaseRecord& record) {
    record.year = *year;
    WriteCurrentRecord(database, record);
  });
}

void ReleaseLinks(DatabaseWindow& database, const DatabaseRecord& record) {
  bool all_released = true;
  for (const LinkKind kind : kLinkKinds) {
    LinkTable* const table = TableOf(database, kind);
    // A table that is not open is passed over. Its count then stays too high, which the linking
    // files allow.
    if (!table || record.links[kind] == kNoLink) continue;
    // The &= always makes the call, so one failure does not keep the remaining links from being
    // counted down.
    all_released &= table->LinkCountDown(record.links[kind]);
    table->RedrawLinkList();
  }
  if (!all_released) database.context.terminal().Beep(kRefusalTone);
}

}  // namespace

void EditCurrentCell(DatabaseWindow& database, const CellEdit& edit) {
  if (!database.table.IsOpen()) return;
  const DatabaseColumn column = database.position.column;
  if (const std::optional<LinkKind> kind = LinkKindOf(column)) {
    EditLinkCell(database, *kind, edit);
  } else if (column == DatabaseColumn::kRemark) {
    EditRemark(database, edit.first_key);
  } else if (column == DatabaseColumn::kYear) {
    EditYear(database, edit.first_key);
  }
}

void SetDirectoryLink(DatabaseWindow& database) {
  // Tested before the record is read, because LinkToName uses the table without a check.
  if (!TableOf(database, LinkKind::kDirectories)) return;
  if (const std::optional<DatabaseRecord> record = ReadShownRecord(database)) {
    LinkToName(database, *record, LinkKind::kDirectories, database.context.dos.CurrentDirectory());
  }
}

void CatalogueLoadedFile(DatabaseWindow& database, FileEntry* entry, OptionSet& option_set) {
  // SetDirectoryLink works on the current record, so it may run only after the file has been added
  // with success.
  if (AddFileToDatabase(database, entry, option_set) && database.table.IsWritable() &&
      database.context.config.database.auto_set_path) {
    SetDirectoryLink(database);
  }
}

std::optional<int> ClearCurrentRecord(DatabaseWindow& database) {
  const std::optional<DatabaseRecord> record = ReadShownRecord(database);
  if (!record) return std::nullopt;
  // The record is emptied before its links are counted down. The other way round, a link with
  // count 1 would drop to 0 and its name could be overwritten while a failed write left the record
  // still pointing to it.
  const bool cleared = WriteCurrentRecord(database, DatabaseRecord{});
  if (cleared) ReleaseLinks(database, *record);
  DrawDatabaseWindow(database);
  return cleared ? std::optional(CurrentRecordNumber(database)) : std::nullopt;
}

std::optional<RecordFileLocation> GotoRecordDirectory(DatabaseWindow& database) {
  LinkTable* const directories = TableOf(database, LinkKind::kDirectories);
  // This takes the current record without comparing it with the screen, so an outdated page does
  // not stop the command.
  const std::optional<DatabaseRecord> record = ReadCurrentRecord(database);
  if (!directories || !record) return std::nullopt;
  // A missing link gives an empty name, which ends the command below.
  const std::string directory =
      directories->LinkName(record->links[LinkKind::kDirectories]).substr(0, kMaxPath);
  if (directory.empty()) return std::nullopt;

  Dos& dos = database.context.dos;
  // The stored name is made full before the comparison. If the directory is current already, the
  // command succeeds without a change, and directory_changed tells the caller so.
  const bool elsewhere = FullFileName(dos, directory) != dos.CurrentDirectory();
  if (elsewhere && !dos.ChangeDirectory(directory)) return std::nullopt;
  return RecordFileLocation{.file_name = record->identity.name, .directory_changed = elsewhere};
}

}  // namespace mor
