/*
 * Scans a scratch disk and checks what comes back: the kind byte given to each file, and the order
 * in which the entries are then sorted. The fixture's tests put files on the disk, adjust the
 * configuration, and call the scan through a Dos that runs on that disk. Sorting is a separate
 * step on the scanned list, so the last test feeds it entries built by hand and needs no disk at
 * all.
 */
#include "catalogue/tables/directory_scan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "support/builders/tape_builder.h"
#include "support/test_disk.h"

namespace mor {
namespace {

class DirectoryScan : public testing::Test {
 protected:
  // Keyed by the name as the scan reports it, so "a.z80" on disk is found under "A.Z80".
  // Directories and drives are skipped, and a file that the scan leaves out has no key.
  std::map<std::string, int> KindsOfFiles() {
    std::map<std::string, int> kinds;
    for (const auto& entry : ScanDirectory(dos, config)) {
      if (IsFile(*entry)) kinds[entry->identity.name] = EncodeKindByte(entry->identity.kind);
    }
    return kinds;
  }

  // Must stay above `dos`, which is built from this disk's process, as members are initialised in
  // the order of their declaration.
  TestDisk disk;
  Dos dos{disk.Process()};
  ConfigValues config;
};

TEST_F(DirectoryScan, ListsTheKnownExtensionsWithTheirKinds) {
  // The lists overlap on purpose. ".Z80" keeps its own kind 1 although the user claims it, and
  // ".DSK" gets the user's 6 rather than the text files' 7. The lone "." stands for a name without
  // extension, so README becomes 7.
  config.user_calls.extensions = {".DSK", ".Z80"};
  config.ascii_files.extensions = {".", ".DSK"};
  for (const char* name :
       {"a.z80", "A.SNA", "A.SCR", "A.DSK", "README", "A.SEM", "A.PRG", "A.EXE"}) {
    disk.WriteText(name, "");
  }
  // The extension .SP alone does not settle the kind: 49190 bytes give 2 and 49184 bytes give 9.
  disk.WriteFile("NEW.SP", Bytes(49190));
  disk.WriteFile("OLD.SP", Bytes(49184));
  disk.MakeDirectory("DIR.Z80");
  EXPECT_EQ(KindsOfFiles(), (std::map<std::string, int>{{"A.Z80", 1},
                                                        {"NEW.SP", 2},
                                                        {"A.SNA", 3},
                                                        {"A.SCR", 4},
                                                        {"A.DSK", 6},
                                                        {"README", 7},
                                                        {"A.SEM", 8},
                                                        {"OLD.SP", 9},
                                                        {"A.PRG", 10}}));
}

TEST_F(DirectoryScan, TakesTheTapeLayoutFromTheProbeOrElseTheConfiguration) {
  const Tape tape = Tape().Code("code", Bytes(9));
  disk.WriteFile("PLAIN.TAP", tape.Tap());
  disk.WriteFile("WARA.TAP", tape.Warajevo());
  disk.WriteFile("LOCKED.TAP", tape.Tap());
  disk.WriteText("A.Z80", "");
  // A file that cannot be opened cannot be probed, so its layout has to come from the
  // configuration.
  dos.SetFaultHook(FailEvery(FileOperation::kOpen, "LOCKED.TAP"));
  const auto kinds = [&](bool warajevo_format, bool test_warajevo) {
    config.tapefile_info = {.warajevo_format = warajevo_format, .test_warajevo = test_warajevo};
    auto of = KindsOfFiles();
    // Looking up a missing name yields 0, which matches none of the expected bytes, so a file lost
    // by the scan fails the test.
    return std::vector{of["PLAIN.TAP"], of["WARA.TAP"], of["LOCKED.TAP"], of["A.Z80"]};
  };
  EXPECT_THAT(kinds(false, false), testing::ElementsAre(0x05, 0x05, 0x05, 0x01));
  EXPECT_THAT(kinds(false, true), testing::ElementsAre(0x05, 0x85, 0x05, 0x01));
  EXPECT_THAT(kinds(true, false), testing::ElementsAre(0x85, 0x85, 0x85, 0x81));
  // The 0x80 bit carries the layout. The probe overrules the configuration for PLAIN.TAP, while
  // LOCKED.TAP and the snapshot, which is no tape, keep the configured bit.
  EXPECT_THAT(kinds(true, true), testing::ElementsAre(0x05, 0x85, 0x85, 0x81));
}

TEST_F(DirectoryScan, SortsParentFilesDirectoriesAndDrives) {
  for (const char* name : {"B.SNA", "A-1.SCR", "A.Z80", "A.SP", "ZOO/A.Z80", "ART/A.Z80"}) {
    disk.WriteText(std::string("SUB/") + name, "");
  }
  dos.ChangeDirectory("SUB");
  const auto sorted = [&](bool by_extensions) {
    FileEntries entries = ScanDirectory(dos, config);
    SortFileEntries(entries, by_extensions);
    std::string names;
    for (const auto& entry : entries) names += entry->identity.name + ' ';
    return names;
  };
  // The stem is compared before the extension: "A" comes before "A-1", although '-' sorts before
  // '.' when whole names are compared.
  EXPECT_EQ(sorted(false), ".. A.SP A.Z80 A-1.SCR B.SNA ART ZOO C: D: ");
  EXPECT_EQ(sorted(true), ".. A-1.SCR B.SNA A.SP A.Z80 ART ZOO C: D: ");
}

// A directory is often listed in order already, or in the reverse order, and a large one must still
// be sorted to its end.
TEST(SortFileEntries, FinishesALargeDirectoryInAnyOrder) {
  constexpr int kFiles = 5000;
  const auto file_name = [](int number) {
    std::string digits = std::to_string(number);
    // Padding to five digits makes the order of the names that of the numbers: 42 becomes
    // G00042.Z80. A number of more than five digits would make the subtraction wrap.
    return 'G' + std::string(5 - digits.size(), '0') + digits + ".Z80";
  };
  std::vector<std::string> expected{".."};
  for (int number = 0; number < kFiles; ++number) expected.push_back(file_name(number));
  expected.insert(expected.end(), {"GAMES", "C:"});

  for (const bool reversed : {false, true}) {
    FileEntries entries;
    const auto add = [&](std::string name, std::int32_t size) {
      entries.push_back(
          std::make_shared<FileEntry>(FileEntry{{.name = std::move(name), .size = size}}));
    };
    // Drives, directories and the parent are told apart by special values in the size field. They
    // are added at the ends opposite to where they belong, so even the list that is "in order"
    // needs them moved.
    add("C:", kDriveSize);
    for (int number = 0; number < kFiles; ++number) {
      add(file_name(reversed ? kFiles - 1 - number : number), 49179);
    }
    add("GAMES", kSubdirectorySize);
    add("..", kParentDirectorySize);

    SortFileEntries(entries, /*by_extensions=*/false);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry->identity.name);
    EXPECT_EQ(names, expected) << (reversed ? "reversed" : "in order");
  }
}

}  // namespace
}  // namespace mor
