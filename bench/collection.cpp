/*
 * Builds the snapshots and the catalogue that the benchmarks share on a test disk, and puts the
 * catalogue's table back between runs. The constructor writes the files, has them listed, sorted
 * and checksummed, and makes the records from that list, so its steps depend on one another in
 * that order. A file's place in the list then leads by arithmetic to its record number, and from
 * there to the text and the picture that a benchmark expects to see.
 */
#include "bench/collection.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "bench/report.h"
#include "catalogue/tables/directory_scan.h"
#include "support/builders/catalogue_builder.h"
#include "support/builders/snapshot_builder.h"

namespace mor {
namespace {

namespace fs = std::filesystem;

// Further files are links to these, which spares the disk most of a gigabyte.
constexpr int kDistinctFiles = 2'000;

// In no order, and different for all numbers below 99,991.
std::string Mark(int number) { return std::to_string(100'000 + number * 7'919 % 99'991); }

// File 1 has the mark 107919, and so the title "919 Pixels Under the Sea, part 107919". The digits
// up front scatter the sorted list against the order of writing.
void WriteSnapshots(const TestDisk& disk, int count) {
  const auto name_of = [](int file) {
    const std::string title = Mark(file).substr(3) + " Pixels Under the Sea, part " + Mark(file);
    return Collection::kDirectory + ("/The " + title + " (1984).z80");
  };
  for (int file = 0; file < count; ++file) {
    const fs::path path = disk.Path(name_of(file));
    if (file >= kDistinctFiles) {
      // File 2,000 is a link to file 0 and shares its bytes, size and time, so that the name alone
      // tells them apart.
      fs::create_hard_link(disk.Path(name_of(file % kDistinctFiles)), path);
      continue;
    }
    disk.WriteFile(name_of(file), Z80File(SampleMachine(file)));
    // The times step back by 97 hours a file; file 1,999 is some 22 years older than file 0.
    fs::last_write_time(path, fs::last_write_time(path) - file * std::chrono::hours(97));
  }
}

std::vector<FileIdentity> IdentifyFiles(const HostProcess& process) {
  Dos dos(process);
  dos.ChangeDirectory(Collection::kDirectory);
  FileEntries entries = ScanDirectory(dos, {});
  SortFileEntries(entries, /*by_extensions=*/false);

  std::vector<FileIdentity> files;
  for (const auto& entry : entries) {
    if (!IsFile(*entry)) continue;
    FileEntryChecksum(*entry, dos, /*force=*/false);
    files.push_back(entry->identity);
  }
  return files;
}

// It keeps the file's byte sum, so that a search cannot rule it out at a glance.
FileIdentity Lookalike(FileIdentity file, int number) {
  // With 2,000 files, number 4,999 starts from the file at place 999 and becomes Q190636.Z80,
  // 4,999 bytes longer.
  file.name = 'Q' + Mark(number) + ".Z80";
  file.size += number % 9'000;
  file.time =
      PackTime({1980 + number % 47, 1 + number % 12, 1 + number % 28, number % 23, number % 59});
  file.checksum.product_sum = number;
  return file;
}

// Every program has a name of its own. Texts that start alike take the longest to compare.
CatalogueLine LineFor(FileIdentity file, int number, int record_count) {
  // Of 5,000 records, shared_by(25) makes 5,000 / 25 = 200 different marks, each in 25 records.
  // The record count has to be at least 500, or the division gives a zero modulus.
  const auto shared_by = [=](int records) { return Mark(number % (record_count / records)); };
  return {.file = std::move(file),
          .progname = "Quest " + Mark(number) + " of the Lost Pixel",
          .progtype = "Arcade adventure " + shared_by(500),
          .producer = "Rubber Key Software " + shared_by(25),
          .author = "A. Bedroom-Coder " + shared_by(5),
          .language = "Speech " + shared_by(500),
          .directory = "C:\\SPECTRUM\\GAMES\\ARCADE\\SHELF\\" + shared_by(25),
          .special = "--joystick " + shared_by(25),
          .picture = "Loading screen " + shared_by(25),
          .remark = "Loads only with the volume at seven; the map is in box " +
                    Mark(record_count - number) + ", behind the tapes",
          .year = static_cast<std::uint16_t>(kFirstYear + number % 19)};
}

// The file at place n of the FILES list has the number n, and numbers count back from the end.
std::vector<CatalogueLine> CatalogueOf(const std::vector<FileIdentity>& files, int record_count) {
  std::vector<CatalogueLine> lines;
  // With 5,000 records and 2,000 files, number 4,999 becomes record 1 and number 0 becomes record
  // 5,000. Records 1 to 3,000 are lookalikes, and the files follow from the last place in the list
  // to the first.
  for (int number = record_count - 1; number >= 0; --number) {
    const FileIdentity& file = files[number % files.size()];
    const bool on_disk = number < std::ssize(files);
    lines.push_back(LineFor(on_disk ? file : Lookalike(file, number), number, record_count));
  }
  return lines;
}

}  // namespace

Collection::Collection(int file_count, int record_count) {
  WriteSnapshots(disk, file_count);
  files = IdentifyFiles(disk.Process());
  Require(std::ssize(files) == file_count, "all files to be listed");

  for (const NamedFile& file : CatalogueFiles(CatalogueOf(files, record_count))) {
    disk.WriteFile(file.name, file.bytes);
  }
  table = disk.ReadFile("DATABASE.TBL");
  // The table has to be a whole number of records long, as first() may not reach past its end.
  for (ByteView rest = table; !rest.empty(); rest = rest.subspan(kDatabaseRecordSize)) {
    records.push_back(DecodeDatabaseRecord(rest.first(kDatabaseRecordSize)));
  }
}

// A file that is not there is no error for fs::remove. The table is written again only if its
// bytes have changed.
void Collection::Restore() const {
  for (const char* const name : {"MORSHELL.DLG", "MORVIEW.LOG", "MORINDEX.LOG", "MORSETUP.LOG"}) {
    fs::remove(disk.Path(name));
  }
  if (disk.ReadFile("DATABASE.TBL") != table) disk.WriteFile("DATABASE.TBL", table);
}

int Collection::RecordNumberOf(int file) const { return static_cast<int>(records.size()) - file; }

std::string Collection::PrognameMark(int record_number) const {
  return Mark(static_cast<int>(records.size()) - record_number);
}

// Makes the screen anew from its seed instead of reading it from the disk. Record numbers count
// from 1, hence the step back.
Bytes Collection::Picture(int record_number) const {
  return SampleScreen(kPictureSeed + records[record_number - 1].links[LinkKind::kPictures]);
}

}  // namespace mor
