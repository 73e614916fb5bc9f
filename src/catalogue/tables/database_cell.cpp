/*
 * Turns database records into the texts of table cells. For a whole column, ReadLinkNames first
 * gathers the records' links and has the link file look up the names together; FormatDatabaseCell
 * then makes each text from the record or from its link name. The names stay in step with the
 * records by position, so each stage keeps one entry for every record, even for a free one.
 */
#include "catalogue/tables/database_cell.h"

#include "framework/files/checksum.h"
#include "framework/files/file_names.h"
#include "framework/text/date_text.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

std::string EmulatorName(FileKind kind) {
  switch (kind.type) {
    case FileType::kZ80: return "Z80";
    case FileType::kSp: return "SPECTRUM";
    case FileType::kSna: return "JPP";
    case FileType::kScreen: return "SCREEN$";
    case FileType::kTape:
      return kind.tape_layout == TapeLayout::kWarajevo ? "WARAJEVO TAPE" : "Z80 TAPE";
    case FileType::kUser: return "User file";
    case FileType::kAscii: return "ASCII file";
    case FileType::kSem: return "SPECEMU";
    case FileType::kOldSp: return "VGASPEC";
    // Any other kind leaves the cell empty.
    default: return "";
  }
}

int Kilobytes(const OptionSetHeader& settings) {
  return OptionMachine({.header = settings}) == KeywordSet::k128 ? 128 : 48;
}

// The time and the date of a file come from the same packed value; this function and DateText each
// take their half.
std::string TimeText(PackedTime packed, const ConfigValues& config) {
  const DateTime time = UnpackTime(packed);
  return FormatTime(config.miscellaneous.time_format, time.hour, time.minute, time.second);
}

std::string DateText(PackedTime packed, const ConfigValues& config) {
  const DateTime date = UnpackTime(packed);
  return FormatDate(config.miscellaneous.date_format, date.day, date.month, date.year);
}

}  // namespace

std::string FormatDatabaseCell(const DatabaseCell& cell, const ConfigValues& config) {
  const DatabaseRecord& record = cell.record;
  const FileIdentity& file = record.identity;
  // This comes before the test for a free record, which would otherwise put dashes in the number
  // column too.
  if (cell.column == DatabaseColumn::kNo) return IntToText(cell.record_number, cell.width);
  if (!IsUsed(record)) return CharString('-', cell.width);

  switch (cell.column) {
    case DatabaseColumn::kFile: return file.name;
    case DatabaseColumn::kRemark: return record.remark;
    case DatabaseColumn::kYear:
      return record.year == kNoYear ? "" : IntToText(record.year, cell.width);
    case DatabaseColumn::kEmulator: return EmulatorName(file.kind);
    case DatabaseColumn::kMem: return IntToText(Kilobytes(record.settings), cell.width);
    case DatabaseColumn::kSize: return IntToText(file.size, cell.width);
    case DatabaseColumn::kTime: return TimeText(file.time, config);
    case DatabaseColumn::kDate: return DateText(file.time, config);
    case DatabaseColumn::kChecksum: return ChecksumToHex(file.checksum);
    case DatabaseColumn::kDirectory: return ShortenPath(cell.link_name, cell.width);
    // What remains are the link columns other than the directory. The name is copied because the
    // cell only holds a view of it.
    default: return std::string(cell.link_name);
  }
}

std::optional<std::vector<std::string>> ReadLinkNames(const ColumnSource& source, std::size_t count,
                                                      const RecordAt& record_at) {
  const std::optional<LinkKind> kind = LinkKindOf(source.column);
  // Neither case is a failure: the result is a full list of empty names, which callers can index
  // like any other.
  if (!kind || !source.link_file) return std::vector<std::string>(count);
  std::vector<Link> links;
  for (std::size_t place = 0; place < count; ++place) {
    const DatabaseRecord record = record_at(place);
    // A free record still adds an entry. Leaving it out would shift the names of the records
    // behind it.
    links.push_back(IsUsed(record) ? record.links[*kind] : kNoLink);
  }
  return source.link_file->LinkNames(links);
}

std::vector<std::string> FormatDatabaseColumn(const ColumnSource& source, int width,
                                              std::span<const DatabaseRecord> records,
                                              int first_number) {
  const auto record_at = [records](std::size_t place) { return records[place]; };
  // Whether or not the names could be read, there is one text per record, so the loop can index
  // the list.
  std::vector<std::string> texts = ReadLinkNames(source, records.size(), record_at)
                                       .value_or(std::vector<std::string>(records.size()));
  for (int index = 0; index < std::ssize(records); ++index) {
    // The link name is a view of the very string that is replaced here. This works because
    // FormatDatabaseCell returns a string of its own before the assignment takes place.
    texts[index] = FormatDatabaseCell({.column = source.column,
                                       .width = width,
                                       .record_number = first_number + index,
                                       .record = records[index],
                                       .link_name = texts[index]},
                                      source.config);
  }
  return texts;
}

}  // namespace mor
