/*
 * Checks where a new picture's screen comes from: the temporary file in the current directory,
 * else the path built beforehand, or the blank pattern.
 */
#include "catalogue/tables/link_picture.h"

#include <gtest/gtest.h>

#include "framework/files/table_files.h"
#include "support/test_disk.h"

namespace mor {
namespace {

TEST(LinkPicture, TheTemporaryScreenComesFromTheCurrentDirectoryFirst) {
  const TestDisk disk;
  Dos dos(disk.Process());
  // Longer than a screen, so it is cut to 6912 bytes.
  disk.WriteFile("SCREEN$.SCR", Bytes(7000, 1));
  disk.WriteFile("SHOTS/SCREEN$.SCR", Bytes(6912, 2));
  disk.MakeDirectory("GAMES");
  const std::string start = BuildTempScreenPath(dos, "");
  const std::string shots = BuildTempScreenPath(dos, "D:\\SHOTS");

  ASSERT_TRUE(dos.ChangeDirectory("GAMES"));
  EXPECT_EQ(LoadTempScreen(dos, "SCREEN$.SCR", start), Bytes(6912, 1));
  EXPECT_EQ(LoadTempScreen(dos, "SCREEN$.SCR", shots), Bytes(6912, 2));
  EXPECT_FALSE(LoadTempScreen(dos, "OTHER.SCR", shots));

  // One byte short. The search ends here, without going on to SHOTS.
  disk.WriteFile("GAMES/SCREEN$.SCR", Bytes(6911, 3));
  EXPECT_FALSE(LoadTempScreen(dos, "SCREEN$.SCR", shots));
}

TEST(LinkPicture, TheBlankScreenIsStriped) {
  const Bytes screen = BlankScreen();
  ASSERT_EQ(screen.size(), 6912U);
  // The last of 6144 pixel bytes; the attributes follow.
  EXPECT_EQ(screen[6143], 0xAA);
  EXPECT_EQ(screen[6144], 0x38);
}

}  // namespace
}  // namespace mor
