/*
 * Asks whether a table file could be written and then checks that the disk is as before. Full,
 * empty and missing files are probed, since each could betray the probe in its own way: by lost
 * data, by deletion or by a file left behind.
 */
#include "framework/files/table_files.h"

#include <gtest/gtest.h>

#include "support/test_disk.h"

namespace mor {
namespace {

class TableFiles : public testing::Test {
 protected:
  TestDisk disk;
  Dos dos{disk.Process()};
};

TEST_F(TableFiles, TheProbeChangesNothing) {
  disk.WriteText("FULL.TBL", "data");
  disk.WriteText("EMPTY.TBL", "");
  for (const char* name : {"FULL.TBL", "EMPTY.TBL", "MISSING.TBL"}) {
    EXPECT_TRUE(ProbeWriteAccess(dos, name)) << name;
  }
  EXPECT_EQ(disk.ReadText("FULL.TBL"), "data");
  EXPECT_EQ(disk.ReadText("EMPTY.TBL"), "");
  EXPECT_FALSE(disk.Exists("MISSING.TBL"));
}

TEST_F(TableFiles, TheProbeFindsAFileThatCanOnlyBeRead) {
  disk.WriteText("FULL.TBL", "data");
  // Opening still succeeds here, so the probe has to attempt a write to notice.
  dos.SetFaultHook(FailEvery(FileOperation::kWrite));
  EXPECT_FALSE(ProbeWriteAccess(dos, "FULL.TBL"));

  // Permissions do not bind root, so the first opening, the one for writing, is made to fail.
  dos.SetFaultHook([opened = 0](FileOperation operation, const std::string&) mutable {
    // The count lives in the hook and rises for openings alone, so a later opening may succeed
    // without making the file writable.
    return operation == FileOperation::kOpen && ++opened == 1;
  });
  EXPECT_FALSE(ProbeWriteAccess(dos, "FULL.TBL"));
}

}  // namespace
}  // namespace mor
