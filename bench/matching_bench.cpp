/*
 * Times how files are matched to catalogue records, without a program around it. Each sample opens
 * a new catalogue over the collection, times one call, and compares the outcome with the record
 * numbers that the collection works out for itself. Matching runs at two sizes, so that its growth
 * can be judged as well as its time.
 */
#include <memory>
#include <string>

#include "apps/dbmanager/index_desk.h"
#include "bench/benchmarks.h"
#include "catalogue/tables/directory_scan.h"
#include "catalogue/windows/database_files.h"
#include "support/scripted_devices.h"

namespace mor {
namespace {

using namespace std::chrono_literals;

constexpr int kRepetitions = 20;

// A catalogue that only serves look-ups.
struct OpenCatalogue {
  // The members below are built in the order of their declaration, and later ones hold on to
  // earlier ones: the terminal needs the devices, the context needs the desk, and the windows need
  // the context.
  explicit OpenCatalogue(const Collection& collection) : dos(collection.disk.Process()) {}

  Dos dos;
  ConfigValues config;
  std::string temp_screen_path;
  ScriptedDevices devices;
  Terminal terminal{devices.Get()};
  IndexDesk desk{terminal};
  BasicEvaluator evaluator;
  CatalogueContext context{dos, config, temp_screen_path, {desk, IndexDesk::kInput}, evaluator};
  LinkTable prognames{context, LinkKind::kProgs, Desk::kNoWindow};
  DatabaseWindow database{context, {{&prognames}}, Desk::kNoWindow, 1};
};

double MarkAllFiles(const Collection& collection) {
  OpenCatalogue catalogue(collection);
  FileEntries entries;
  for (const FileIdentity& file : collection.files) {
    // New entries for each sample, so that no record number is left from the one before. The
    // checksums were taken when the collection was made.
    entries.push_back(std::make_shared<FileEntry>(FileEntry{.identity = file}));
  }

  const double seconds = SecondsFor([&] { MarkKnownFiles(catalogue.database, entries); });
  for (int file = 0; file < std::ssize(entries); ++file) {
    // In the large collection ten files share each content, so the right number also shows that
    // files with equal checksums are told apart.
    Require(entries[file]->record_number == collection.RecordNumberOf(file), "each file's record");
  }
  return seconds;
}

double LookUpLastRecord(const Collection& collection) {
  OpenCatalogue catalogue(collection);
  // The first file belongs to the last record. Its mark is that of number 0, 100000.
  FileEntry entry{.identity = collection.files.front()};
  OptionSet option_set;
  FileDatabaseInfo info;

  const double seconds =
      SecondsFor([&] { info = LookUpFileEntry(catalogue.database, &entry, option_set); });
  Require(info.prog_name.find(collection.PrognameMark(collection.RecordNumberOf(0))) !=
              std::string::npos,
          "the program's name");
  return seconds;
}

}  // namespace

void AddMatchingBenchmarks(Report& report, const Collections& collections) {
  const Figure small = report.Time("MarkKnownFiles/5000", kRepetitions,
                                   [&] { return MarkAllFiles(collections.small); });
  const Figure large = report.Time("MarkKnownFiles/50000", kRepetitions,
                                   [&] { return MarkAllFiles(collections.large); });
  report.AddRow("MarkKnownFiles, 20,000 files against 50,000 records", large, 100ms);
  // The smaller run has 2,000 files and 5,000 records, the larger one ten times both.
  report.AddRow([=] { return Report::GrowthRow("  against a tenth of both", *small, *large); });

  const Figure look_up =
      report.Time("LookUp", kRepetitions, [&] { return LookUpLastRecord(collections.large); });
  report.AddRow("Look up the last of 50,000 records", look_up, 5ms);
}

}  // namespace mor
