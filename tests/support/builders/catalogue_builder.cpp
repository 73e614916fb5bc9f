/*
 * Turns catalogue lines, which hold their names as text, into the bytes of a main table and its
 * linking files. CatalogueFiles makes one record per line, then lets LinkNames replace the names
 * of one column after another with numbers and count their uses. The main table is laid out last,
 * because its records are complete only after every column has been through. One table of columns
 * drives both sides, so a link and the file it points into cannot drift apart.
 */
#include "support/builders/catalogue_builder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "catalogue/tables/directory_scan.h"
#include "framework/memory/byte_writer.h"

namespace mor {
namespace {

// Ties a linking file to the text member it is made from, the number member that refers to it, and
// the place of that number in the main record. The member pointers let one loop serve all the
// columns.
struct LinkColumn {
  const char* file_name;
  // The whole record without a screen: two bytes of count, one of name length, and the name field.
  std::size_t recordsize;
  std::string CatalogueLine::*name;
  std::uint16_t StoredRecord::*link;
  std::size_t offset;
};

// The offsets 29, 31 and 33 fill the room before the remark at 35, and 145 to 153 follow the year
// at 143, two bytes each. The order of the rows is also the order of the files that CatalogueFiles
// gives.
constexpr std::array<LinkColumn, 8> kLinkColumns{{
    {"PROGNAME.TBL", 64, &CatalogueLine::progname, &StoredRecord::progname, 29},
    {"PRODUCER.TBL", 32, &CatalogueLine::producer, &StoredRecord::producer, 31},
    {"PROGPATH.TBL", 80, &CatalogueLine::directory, &StoredRecord::directory, 33},
    {"PROGTYPE.TBL", 32, &CatalogueLine::progtype, &StoredRecord::progtype, 145},
    {"AUTHORS.TBL", 32, &CatalogueLine::author, &StoredRecord::author, 147},
    {"LANGUAGE.TBL", 16, &CatalogueLine::language, &StoredRecord::language, 149},
    {"SPECIALS.TBL", 32, &CatalogueLine::special, &StoredRecord::special, 151},
    {"PICTURES.TBL", 64, &CatalogueLine::picture, &StoredRecord::picture, 153},
}};

// Writes each field at its fixed offset and leaves the bytes between them alone, so they stay zero
// in a fresh table. The remark takes a length byte and 80 characters, 35 + 81 = 116, which is
// where the settings begin.
void PutRecord(const StoredRecord& record, MutableBytes into) {
  // Takes a reference because the chained calls of a temporary ByteWriter give one; the temporary
  // lives until the call is over.
  const auto put = [into](std::size_t offset, ByteWriter& field) {
    std::ranges::copy(field.Finish(), &into[offset]);
  };
  ByteWriter identity;
  WriteFileIdentity(identity, record.file);
  put(0, identity);
  put(35, ByteWriter().PrefixedText(record.remark, 80));
  put(116, ByteWriter().Append(record.settings));
  put(143, ByteWriter().Word(record.year));
  for (const LinkColumn& column : kLinkColumns) {
    put(column.offset, ByteWriter().Word(record.*column.link));
  }
}

// Fills in the column's links, and gives the names that they lead to.
std::vector<StoredName> LinkNames(const LinkColumn& column, const std::vector<CatalogueLine>& lines,
                                  std::vector<StoredRecord>& records) {
  // The name with link k stands at names[k - 1], since 0 is kept for "no link".
  std::vector<StoredName> names;
  std::unordered_map<std::string, std::uint16_t> links;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& name = lines[index].*column.name;
    if (name.empty()) continue;
    // An existing entry is left as it is, so a repeated name keeps its first number. The column
    // "A", "B", "", "A" gives the links 1, 2, 0, 1 and the counts 2 and 1.
    const auto [link, is_new] = links.emplace(name, names.size() + 1);
    if (is_new) names.push_back({.name = name});
    // Only a new name of the picture column gets a screen, and its seed follows from the link:
    // picture 1 has the seed 101.
    if (is_new && column.link == &StoredRecord::picture) {
      names.back().screen = SampleScreen(kPictureSeed + link->second);
    }
    ++names[link->second - 1].count;
    records[index].*column.link = link->second;
  }
  return names;
}

}  // namespace

// Names repeat after 10,000 numbers, but the size still differs: 1 and 10,001 are both GAME1.Z80,
// with 40,001 and 50,001 bytes. The first checksum word is cut to 16 bits, so 2 gives 81,006 -
// 65,536 = 15,470. As the factor is odd, 65,536 numbers in a row give different words.
FileIdentity SampleIdentity(int number) {
  return {.kind{FileType::kZ80},
          .name = "GAME" + std::to_string(number % 10'000) + ".Z80",
          .size = 40'000 + number,
          .time = PackTime({.year = 1994, .month = 7, .day = 21, .hour = 9, .minute = 5}),
          .checksum{static_cast<std::uint16_t>(number * 40'503U), 0x1234, 0x56, 0xABCD}};
}

// The name must match exactly, case included. The checksum is asked for before the identity is
// copied out, and for the matching file alone. A name that is not found throws, so a test cannot
// go on with an empty identity.
FileIdentity IdentityOnDisk(Dos& dos, std::string_view name) {
  for (const auto& entry : ScanDirectory(dos, {})) {
    if (entry->identity.name != name) continue;
    FileEntryChecksum(*entry, dos, /*force=*/false);
    return entry->identity;
  }
  throw std::runtime_error("not listed: " + std::string(name));
}

// Record n, counted from 0, starts at n * 256; there is no head, so no records give an empty
// table.
Bytes MainTableBytes(const std::vector<StoredRecord>& records) {
  Bytes table(records.size() * 256);
  for (std::size_t index = 0; index < records.size(); ++index) {
    PutRecord(records[index], MutableBytes(table).subspan(index * 256));
  }
  return table;
}

// The name gets what the count and its length byte leave, 61 of 64 bytes. A screen comes on top of
// recordsize, and an empty one adds nothing.
Bytes LinkFileBytes(std::size_t recordsize, const std::vector<StoredName>& names) {
  ByteWriter out;
  for (const StoredName& stored : names) {
    out.Word(stored.count).PrefixedText(stored.name, recordsize - 3).Append(stored.screen);
  }
  return out.Finish();
}

std::vector<NamedFile> CatalogueFiles(const std::vector<CatalogueLine>& lines) {
  std::vector<StoredRecord> records;
  for (const CatalogueLine& line : lines) {
    // The links stay 0 here and are filled in by LinkNames.
    records.push_back(
        {.file = line.file, .remark = line.remark, .year = line.year, .settings = line.settings});
  }
  std::vector<NamedFile> files;
  for (const LinkColumn& column : kLinkColumns) {
    const std::vector<StoredName> names = LinkNames(column, lines, records);
    files.push_back({column.file_name, LinkFileBytes(column.recordsize, names)});
  }
  files.push_back({"DATABASE.TBL", MainTableBytes(records)});
  return files;
}

std::vector<CatalogueLine> SampleCatalogue(int count) {
  std::vector<CatalogueLine> lines;
  for (int number = 1; number <= count; ++number) {
    const auto one_of = [number](int choices) {
      return std::to_string((number - 1) % choices + 1);
    };
    lines.push_back({.file = SampleIdentity(number),
                     .progname = "Game " + one_of(60'000),
                     .progtype = "Type " + one_of(12),
                     .producer = "House " + one_of(500),
                     .author = "Author " + one_of(3000),
                     .language = "Land " + one_of(8),
                     .directory = "D:\\SHELF" + one_of(200),
                     .special = "-x" + one_of(4),
                     .picture = "Title " + one_of(100),
                     .remark = "Remark " + std::to_string(number),
                     .year = static_cast<std::uint16_t>(1982 + number % 12)});
  }
  return lines;
}

}  // namespace mor
