/*
 * Exercises file access through Dos on a temporary disk: reads and writes at offsets, appends,
 * whole-file replacement and packed times. Faults come from a hook that fails a chosen operation,
 * or from a real limit on file size. After a failed write the tests look at the host's files
 * directly, since the old contents must still be there.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>

#include "platform/dos/dos.h"
#include "support/test_disk.h"

namespace mor {
namespace {

namespace fs = std::filesystem;

class DosFiles : public testing::Test, public TestDisk {
 protected:
  DosFiles() { WriteText("table.tbl", "old"); }

  Dos dos_{Process()};
};

TEST_F(DosFiles, AreReadAndWrittenAtOffsets) {
  EXPECT_FALSE(dos_.Open("TABLE.TBL", OpenMode::kCreateNew));
  EXPECT_FALSE(dos_.Open("OTHER.TBL", OpenMode::kUpdate));
  // A file opened without a mode can't be written.
  EXPECT_FALSE(dos_.Open("TABLE.TBL")->WriteAt(0, AsBytes("x")));

  auto file = dos_.Open("TABLE.TBL", OpenMode::kUpdate);
  // Writing "ive" at offset 2 of "old" gives "olive". From offset 3 only two of the four wanted
  // bytes are left, which ReadAt accepts and ReadAllAt would not.
  ASSERT_TRUE(file && file->WriteAt(2, AsBytes("ive")));
  Bytes bytes(4);
  EXPECT_EQ(file->ReadAt(3, bytes), 2U);
  EXPECT_FALSE(file->ReadAllAt(2, bytes));
  EXPECT_TRUE(file->ReadAllAt(1, bytes));
  EXPECT_EQ(AsText(bytes), "live");
  EXPECT_EQ(AsText(*dos_.ReadFile("TABLE.TBL", 2)), "ol");

  // The hook also reaches the file that was opened before it was set.
  dos_.SetFaultHook(FailEvery(FileOperation::kRead, "table.tbl"));
  EXPECT_FALSE(file->ReadAt(0, bytes));
  EXPECT_FALSE(dos_.ReadFile("TABLE.TBL", 2));
}

TEST_F(DosFiles, AnAppendThatFillsTheDiskLeavesNoPartOfItself) {
  const auto append_beyond_limit = [this] {
    const rlimit five_bytes{5, 5};
    // Without this, the signal for exceeding the limit would end the process before WriteAt could
    // report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only 2 of the 6 new bytes fit after "old", so the write stops halfway and those 2 must be
    // taken off again.
    setrlimit(RLIMIT_FSIZE, &five_bytes);
    // A failed write returns false, which becomes exit code 0. _Exit runs no destructors, so the
    // child doesn't clean up the disk that the parent still checks.
    std::_Exit(dos_.Open("TABLE.TBL", OpenMode::kUpdate)->WriteAt(3, AsBytes("record")));
  };
  // The limit has to be set in a child process, as an ordinary process can't raise a hard limit
  // again.
  EXPECT_EXIT(append_beyond_limit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadText("table.tbl"), "old");
}

TEST_F(DosFiles, AReplacementThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
  for (const FileOperation step :
       {FileOperation::kOpen, FileOperation::kWrite, FileOperation::kSync, FileOperation::kClose,
        FileOperation::kRename}) {
    SCOPED_TRACE(static_cast<int>(step));
    dos_.SetFaultHook(FailEvery(step, "table.tbl"));
    EXPECT_FALSE(dos_.ReplaceFile("TABLE.TBL", AsBytes("new")));
    EXPECT_EQ(ReadText("table.tbl"), "old");
    // A second entry would be a temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path()), {}), 1);
  }
}

TEST_F(DosFiles, AReplacementKeepsLinksAndPermissions) {
  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(Path("table.tbl"), permissions);
  MakeDirectory("links");
  fs::create_symlink("../table.tbl", Path("links/table.tbl"));
  // This link points to a file that doesn't exist yet; the replacement must create the target and
  // keep the link.
  fs::create_symlink("../future.tbl", Path("links/future.tbl"));

  EXPECT_TRUE(dos_.ReplaceFile("LINKS\\TABLE.TBL", AsBytes("n")));
  EXPECT_TRUE(dos_.ReplaceFile("LINKS\\FUTURE.TBL", AsBytes("first")));
  EXPECT_EQ(ReadText("table.tbl"), "n");
  EXPECT_EQ(ReadText("future.tbl"), "first");
  EXPECT_EQ(fs::status(Path("table.tbl")).permissions(), permissions);
  EXPECT_FALSE(dos_.ReplaceFile("LINKS", AsBytes("no file")));

  fs::permissions(Path("table.tbl"), fs::perms::owner_read);
  // A rename needs write permission only for the directory, so a read-only file has to be refused
  // explicitly. Root may write it all the same.
  EXPECT_EQ(dos_.ReplaceFile("TABLE.TBL", AsBytes("protected")), geteuid() == 0);
}

TEST(DosTime, IsPackedInTwoSecondStepsWithinTheYearsItCanHold) {
  // The upper half holds 14 years since 1980, month 12 and day 31 as 0x1D9F; the lower holds 23,
  // 58 and 7 / 2 = 3 as 0xBF43. That is why second 7 comes back as 6.
  EXPECT_EQ(PackTime({1994, 12, 31, 23, 58, 7}), 0x1D9FBF43U);
  EXPECT_EQ(UnpackTime(0x1D9FBF43), (DateTime{1994, 12, 31, 23, 58, 6}));

  std::tm local{.tm_sec = 5,
                .tm_min = 4,
                .tm_hour = 13,
                .tm_mday = 2,
                .tm_mon = 6,
                .tm_year = 101,
                .tm_isdst = -1};
  EXPECT_EQ(LocalTime(std::mktime(&local)), (DateTime{2001, 7, 2, 13, 4, 5}));
  using Limits = std::numeric_limits<std::time_t>;
  // Times before 1980 become its first moment, and those after 2107 the last even second of that
  // year. The extremes of time_t are included because their year may not fit into a std::tm.
  for (const std::time_t early : {std::time_t{0}, Limits::min()}) {
    EXPECT_EQ(PackTime(LocalTime(early)), 0x00210000U);
  }
  for (const std::time_t late : {std::time_t{5'000'000'000}, Limits::max()}) {
    EXPECT_EQ(PackTime(LocalTime(late)), 0xFF9FBF7DU);
  }
}

}  // namespace
}  // namespace mor
