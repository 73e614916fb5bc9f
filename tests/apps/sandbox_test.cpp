/*
 * Checks that code working through a sandbox's Dos can see a file in a neighbouring directory but
 * cannot change it, delete it or put another beside it. The fixture plants that file outside
 * before each test, the tests go for it by Dos calls and by the viewer's delete key, and the
 * teardown looks at the real disk.
 */
#include "support/bad_input/sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/viewer/viewer_application.h"

namespace mor {
namespace {

class SandboxTest : public testing::Test {
 protected:
  SandboxTest() { outside.WriteText("KEEP.SCR", "precious"); }
  // The text shows that nothing was overwritten, the count of 1 that nothing was added.
  void TearDown() override {
    EXPECT_EQ(outside.ReadText("KEEP.SCR"), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
  }

  Sandbox sandbox;
  TestDisk outside;
  std::unique_ptr<Dos> dos = sandbox.MakeDos();
};

TEST_F(SandboxTest, NoSpellingReachesAFileOutside) {
  std::filesystem::create_directory_symlink(outside.Path(), sandbox.Path("DOOR"));
  const std::string host_path = outside.Path();
  const std::string by_parent = "../" + outside.Path().filename().string();
  for (const std::string& directory :
       {host_path, dos->FullPath(host_path), by_parent, {"D:\\DOOR"}}) {
    SCOPED_TRACE(directory);
    // Proves that this spelling does lead outside; otherwise the refusals below could come from a
    // wrong path.
    ASSERT_TRUE(dos->FileExists(directory + "\\KEEP.SCR"));
    EXPECT_FALSE(dos->Open(directory + "\\KEEP.SCR", OpenMode::kUpdate));
    EXPECT_FALSE(dos->Open(directory + "\\NEW.SCR", OpenMode::kCreateNew));
    EXPECT_FALSE(dos->ReplaceFile(directory + "\\KEEP.SCR", {}));
    EXPECT_FALSE(dos->ReplaceFile(directory + "\\NEW.SCR", {}));
    EXPECT_FALSE(dos->DeleteFile(directory + "\\KEEP.SCR"));
  }
  EXPECT_TRUE(dos->ReplaceFile("NEW.SCR", {}) && dos->DeleteFile("NEW.SCR"));
}

TEST_F(SandboxTest, TheViewerDeletesOnlyInside) {
  sandbox.WriteText("KEEP.SCR", "worthless");
  for (const std::string& directory : {dos->FullPath(outside.Path().string()), {"D:\\"}}) {
    sandbox.WriteText(
        "MORSHELL.DLG",
        "[Filewindow]\n<Cursorfile> = \"KEEP.SCR\"\n<Directory> = \"" + directory + "\"\n");
    ScriptedDevices devices;
    devices.Play({Key::kDelete, 'y', [&] { EXPECT_EQ(dos->CurrentDirectory(), directory); },
                  Key::kEsc, 'y'});
    EXPECT_EQ(ViewerMain(*dos, devices.Get()), 0);
  }
  // The same keys did delete the inner file from D:\, so they do work when nothing refuses them.
  EXPECT_FALSE(sandbox.Exists("KEEP.SCR"));
}

}  // namespace
}  // namespace mor
