#include "framework/profile/master_dialog.h"

#include <gtest/gtest.h>

#include "support/test_disk.h"

namespace mor {
namespace {

class DialogFile : public testing::Test {
 protected:
  DialogFile() { disk.MakeDirectory("TMP"); }

  TestDisk disk;
  Dos dos{disk.Process()};
  MasterDialog dialog;
};

TEST_F(DialogFile, CarriesEveryValueToTheNextProgram) {
  const MasterDialog sent{.cursorfile = "A.SNA",
                          .directory = "C:\\GAMES",
                          .loaded_file = "B.Z80",
                          .line_no = 70000,
                          .call = "/usr/bin/Fuse \"a b\"",
                          .calldir = "C:\\EMU",
                          .calltype = kVandrupCall,
                          .return_to = ProgramIndex::kMorthumb,
                          .last = ProgramIndex::kMorindex,
                          .title = false};
  ASSERT_TRUE(SaveDialogFile(dos, "D:\\TMP", sent));
  EXPECT_EQ(disk.ReadText("TMP/MORSHELL.DLG"),
            "\r\n[Filewindow]\r\n"
            "<Cursorfile>  = \"A.SNA\"\r\n"
            "<Directory>   = \"C:\\GAMES\"\r\n"
            "<Loaded-File> = \"B.Z80\"\r\n"
            "\r\n[Database]\r\n"
            "<Line-No>     =       70000\r\n"
            "\r\n[Master]\r\n"
            "<Call>        = \"/usr/bin/Fuse \"\"a b\"\"\"\r\n"
            "<Calldir>     = \"C:\\EMU\"\r\n"
            "<Calltype>    =    13\r\n"
            "<Return-to>   = MORTHUMB\r\n"
            "<Last>        = MORINDEX\r\n"
            "<Title>       = OFF\r\n");
  ASSERT_TRUE(LoadDialogFile(dos, "D:\\TMP", dialog));
  EXPECT_EQ(dialog, sent);
}

TEST_F(DialogFile, MayBeMissingButNotMisplaced) {
  EXPECT_TRUE(LoadDialogFile(dos, "D:\\TMP", dialog));
  EXPECT_EQ(dialog, MasterDialog{});
  ASSERT_TRUE(SaveDialogFile(dos, "D:\\", dialog));
  EXPECT_FALSE(LoadDialogFile(dos, "D:\\TMP", dialog));
  EXPECT_FALSE(SaveDialogFile(dos, "D:\\NOWHERE", dialog));
}

TEST_F(DialogFile, IsCorruptedByAnyErrorButGivesWhatCanBeRead) {
  disk.WriteText("MORSHELL.DLG", "[Master]\n<Return-to> = XYZ\n<Title> = off\n");
  EXPECT_FALSE(LoadDialogFile(dos, "D:\\", dialog));
  EXPECT_EQ(dialog, MasterDialog{.title = false});
}

}  // namespace
}  // namespace mor
