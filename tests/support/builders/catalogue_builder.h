#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/option_set.h"
#include "support/builders/snapshot_builder.h"

// The catalogue's files, laid out here by their offsets and not by the code under test.

namespace mor {

// A snapshot that exists nowhere: GAME1.Z80 and so on, each with its own size and checksum.
FileIdentity SampleIdentity(int number);
// What the catalogue knows a file of the current directory by, with the default configuration.
FileIdentity IdentityOnDisk(Dos& dos, std::string_view name);

// A record of DATABASE.TBL as it is stored. Without a file it is a free one.
struct StoredRecord {
  FileIdentity file;
  std::uint16_t progname = 0, progtype = 0, producer = 0, author = 0;
  std::uint16_t language = 0, directory = 0, special = 0, picture = 0;
  std::string remark;
  std::uint16_t year = 0;
  OptionSetHeader settings{};
};
Bytes MainTableBytes(const std::vector<StoredRecord>& records);

struct StoredName {
  std::uint16_t count = 0;
  std::string name;
  Bytes screen;  // For PICTURES.TBL alone.
};
Bytes LinkFileBytes(std::size_t recordsize, const std::vector<StoredName>& names);

// A record as the user sees it. An empty name is no link.
struct CatalogueLine {
  FileIdentity file;
  std::string progname, progtype, producer, author, language, directory, special, picture;
  std::string remark;
  std::uint16_t year = 0;
  OptionSetHeader settings{};
};

// DATABASE.TBL and the eight linking files of the default configuration, with correct counts. Names
// are numbered in the order of their first use, and picture n is SampleScreen(kPictureSeed + n).
std::vector<NamedFile> CatalogueFiles(const std::vector<CatalogueLine>& lines);
inline constexpr unsigned kPictureSeed = 100;

// `count` sample files with every column filled in.
std::vector<CatalogueLine> SampleCatalogue(int count);

}  // namespace mor
