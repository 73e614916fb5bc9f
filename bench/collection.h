#pragma once

#include <string>
#include <vector>

#include "catalogue/tables/database_record.h"
#include "support/test_disk.h"

namespace mor {

// A directory of long-named .Z80 files of 40 KB, and their catalogue. Every record is filled in,
// and those of the files come last, so that no search ends early.
struct Collection {
  static constexpr const char* kDirectory = "GAMES";

  Collection(int file_count, int record_count);

  // Takes back all that a program may have changed.
  void Restore() const;

  // A program that is started with these browses the files.
  HostProcess Process() const { return disk.Process({std::string("/D=") + kDirectory}); }
  // The record of a file, by its place in the FILES list from 0.
  int RecordNumberOf(int file) const;
  // The part of a record's Progname that no other one has.
  std::string PrognameMark(int record_number) const;
  Bytes Picture(int record_number) const;

  TestDisk disk;
  std::vector<FileIdentity> files;  // In the order of the FILES list.
  std::vector<DatabaseRecord> records;
  Bytes table;  // DATABASE.TBL
};

struct Collections {
  Collection small{2'000, 5'000};
  Collection medium{2'000, 10'000};
  Collection large{20'000, 50'000};
};

}  // namespace mor
