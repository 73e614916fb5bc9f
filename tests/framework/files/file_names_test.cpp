/*
 * Follows a name from typed text to a usable path: variables are expanded, then the path is made
 * full, in upper case and short enough. The fixture supplies an environment with awkward values
 * and a folder whose host name is long and holds a blank. The later tests shorten, split and
 * complete plain text without a disk.
 */
#include "framework/files/file_names.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "framework/files/dos_vars.h"
#include "support/test_disk.h"

namespace mor {
namespace {

using TextCase = std::pair<std::string_view, std::string_view>;

class FileNames : public testing::Test {
 protected:
  FileNames() { disk.MakeDirectory(long_folder); }

  HostProcess Process() const {
    HostProcess process = disk.Process();
    process.environment.insert({{"TEMP", "D:\\TMP"},
                                {"Opts", "/Fast --Joy=50%OPTS%"},
                                {"LONG", std::string(100, 'x')},
                                {"NEW", "\x7F  D:\\NEW  "},
                                {"GAMES", disk.Path(long_folder)}});
    return process;
  }

  // Must stand before disk and dos, since Process() reads it and the disk while dos is being
  // constructed.
  const std::string long_folder = "My Games/" + std::string(90, 'g');
  TestDisk disk;
  Dos dos{Process()};
};

TEST_F(FileNames, ExpandsVariables) {
  // A name between percent signs holds no blank, so "%P %TEMP%" keeps its %P. "%F%T" loses its
  // start, because %F% reads as an undefined variable.
  const TextCase cases[] = {
      {"%TEMP%\\X %temp%", "D:\\TMP\\X D:\\TMP"},
      {"a%UNDEFINED%b", "ab"},
      {"50% %% %A B%", "50% %% %A B%"},
      {"%P %TEMP%", "%P D:\\TMP"},
      {"%F%T", "T"},
      {"/bin/Run %OPTS%", "/bin/Run /Fast --Joy=50OPTS"},
  };
  for (const auto& [text, expanded] : cases)
    EXPECT_EQ(ExpandDosVars(dos, text, 255).text, expanded);
  // A single value contributes at most 80 of its characters, whatever room is left.
  EXPECT_EQ(ExpandDosVars(dos, "%LONG%", 255).text.size(), 80U);
  EXPECT_EQ(ExpandDosVars(dos, "a%TEMP%b", 4).text, "aD:\\");
}

TEST_F(FileNames, AReplacingValueTakesTheWholeText) {
  const Expansion expansion = ExpandDosVars(dos, "A%NEW%B%TEMP%", 255);
  EXPECT_EQ(expansion.text, "D:\\NEW");
  EXPECT_TRUE(expansion.replaced);
  // A replaced text is no path, so the normalized result is empty.
  EXPECT_EQ(NormalizePath(dos, "A%NEW%B", 67, true), "");
}

TEST_F(FileNames, NormalizesPaths) {
  EXPECT_EQ(NormalizePath(dos, "", 67, true), "");
  EXPECT_EQ(NormalizePath(dos, "%TEMP%\\a\\..\\b", 67, true), "D:\\TMP\\B");
  EXPECT_EQ(NormalizePath(dos, "%TEMP%", 67, false), "D:\\%TEMP%");
  // The limit counts the added drive as well: D:\ABCDEF is cut to five characters.
  EXPECT_EQ(NormalizePath(dos, "abcdef", 5, false), "D:\\AB");
}

TEST_F(FileNames, AVariableMayHoldALongHostPathWithBlanks) {
  // The folder's name is longer than the limit of 67 and contains a blank, so the path returned
  // must be a shorter one that still leads to the file.
  disk.WriteText(long_folder + "/my-long-emulator", "");
  EXPECT_TRUE(dos.FileExists(NormalizePath(dos, "%GAMES%/my-long-emulator", 67, true)));

  const std::string call = ExpandDosVars(dos, "%GAMES%/my-long-emulator %P", 255).text;
  // A command line ends its program at the first blank, so the expanded folder must not bring in
  // one of its own.
  EXPECT_TRUE(dos.FileExists(call.substr(0, call.find(' ')))) << call;
}

TEST_F(FileNames, MakesNamesFullButForDevices) {
  // COM and LPT need a digit from 1 to 9 and CON takes none. An extension makes even CON an
  // ordinary file.
  const TextCase cases[] = {
      {"prn", "PRN"},       {"Com1", "COM1"},     {"lpt9", "LPT9"},           {"COM0", "D:\\COM0"},
      {"comx", "D:\\COMX"}, {"CON1", "D:\\CON1"}, {"CON.TXT", "D:\\CON.TXT"},
  };
  for (const auto& [name, full] : cases) EXPECT_EQ(FullFileName(dos, name), full);
}

TEST_F(FileNames, MakesOnlyTheProgramOfACommandLineFull) {
  const TextCase cases[] = {
      {"stars.exe", "D:\\STARS.EXE"},
      {"stars.exe  -Fast x", "D:\\STARS.EXE  -Fast x"},
      {"/opt/Star-Field/Saver -x", "/opt/Star-Field/Saver -x"},
  };
  for (const auto& [line, full] : cases) EXPECT_EQ(FullProgramName(dos, line), full);
}

TEST_F(FileNames, AddsAnExtensionOnlyWhereThereIsNoDot) {
  // A dot in the directory counts too, so V1.0\A gets no extension.
  const TextCase cases[] = {{"GAME", "GAME.Z80"}, {"GAME.SP", "GAME.SP"}, {"V1.0\\A", "V1.0\\A"}};
  for (const auto& [name, extended] : cases) {
    EXPECT_EQ(AddDefaultExtension(dos, name, ".Z80"), extended);
  }
}

TEST(FileNameText, ShortensAPathToWholeNames) {
  // Without its trailing blanks the path has 24 characters. Leading names are dropped whole, and
  // the dots remain even where they do not fit.
  const std::pair<int, std::string_view> cases[] = {
      {24, "C:\\SPECTRUM\\GAMES\\ARCADE"},
      {23, "...\\GAMES\\ARCADE"},
      {10, "...\\ARCADE"},
      {9, "..."},
      {0, "..."},
  };
  for (const auto& [width, shortened] : cases) {
    EXPECT_EQ(ShortenPath("C:\\SPECTRUM\\GAMES\\ARCADE  ", width), shortened);
  }
}

TEST(FileNameText, SplitsAtTheFirstDot) {
  // The base keeps eight characters without trailing blanks, the extension four with its dot. A
  // name without a dot has the extension ".".
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"MYGAME  .Z80", "MYGAME", ".Z80"},
      {"README", "README", "."},
      {"ABCDEFGHIJ.K", "ABCDEFGH", ".K"},
      {"A.B.CDEF", "A", ".B.C"},
  };
  for (const auto& [name, base, extension] : cases) {
    EXPECT_EQ(SplitFileName(name).base, base);
    EXPECT_EQ(SplitFileName(name).extension, extension);
  }
}

}  // namespace
}  // namespace mor
