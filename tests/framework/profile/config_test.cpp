/*
 * Takes the configuration through its life on a test disk: defaults on a first run, saving,
 * finding the file again, reading it and preparing the values for use. ConfigDescriptors ties
 * every tested item to its variable, so whole configurations can be changed and compared without
 * naming members. Preparation expands variables and completes paths in memory, and the tests keep
 * those results apart from what is written in the file.
 */
#include "framework/profile/config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/profile/config_layout.h"
#include "framework/profile/profile_values.h"
#include "support/test_disk.h"

namespace mor {
namespace {

using testing::HasSubstr;

std::string WithoutReturns(std::string text) {
  // The file ends its lines with CR LF, the raw strings below with LF alone.
  std::erase(text, '\r');
  return text;
}

std::vector<std::string> AllValues(ConfigValues& config) {
  std::vector<std::string> texts;
  for (const ProfileDescriptor& descriptor : ConfigDescriptors(config)) {
    for (const ProfileValue& value : descriptor.values) texts.push_back(FormatValue(value, ""));
  }
  return texts;
}

class Config : public testing::Test {
 protected:
  HostProcess Process() const {
    HostProcess process = disk.Process();
    process.environment["TMP"] = "D:\\TMP";
    // The search for the configuration file follows PATH, which here leads to a folder on the test
    // disk.
    process.environment["PATH"] = disk.Path("BIN");
    return process;
  }

  TestDisk disk;
  Dos dos{Process()};
  ConfigValues config;
};

TEST_F(Config, TheFirstRunWritesTheDefaults) {
  // No file exists yet, so this call creates it. The names in it stay relative although
  // preparation is asked for.
  ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/true));

  const std::string call = "<Commandline>          = \"\"\n<Start-Directory>      = \"\"\n";
  const std::string extensions = "<Extensions>           = \"\", \"\", \"\", \"\", \"\"\n";
  std::string expected;
  for (const std::string name : {"Brekka", "Ravisco", "Ustarro", "Vandrup", "Kellrot", "Dorran",
                                 "Tapefiles-Brekka", "Tapefiles-Warajevo"}) {
    expected += "\n[Emulator-" + name + "]\n" + call;
  }
  // Some values are padded with blanks up to the end of the line. The literals are split there, so
  // that the blanks stay visible and no editor strips them.
  expected += R"(
[Tapefile-Info]
<Tape-Format>          = Brekka  )"
              R"(
<Test-Warajevo>        = Yes
<Program-48k>          = "LOAD48PR.Z80"
<Program-128k>         = "LOAD128P.Z80"
<Bytes-48k>            = "LOAD48BY.Z80"
<Bytes-128k>           = "LOAD128B.Z80"
<Auto-Expand-Screens>  = Yes
)";
  expected += "\n[User-Calls]\n" + extensions;
  for (int n = 1; n <= 5; ++n) expected += "\n[User-Call-" + std::to_string(n) + "]\n" + call;
  expected += "\n[ASCII-Files]\n" + extensions + call +
              R"(
[Miscellaneous]
<Spectrum-Colours>     = On )"
              R"(
<Loaded-File-Blinking> = Off
<File-Sorting>         = Names     )"
              R"(
<Date-Format>          = "MM-DD-YY"
<Time-Format>          = "HH:MM"
<DOSVars-in-Calls>     = Yes
<DOSVars-in-Paths>     = Yes
<Dialogfile-Directory> = ""
<Go-Back>              = Yes
<Autoscan>             = Off
<INFOS-Cursor>         = On )"
              R"(

[Screen-Saver]
<Type>                 = ""
<Reaction-time>        =     0

[Database]
<Access>               = Free  )"
              R"(
<Mainfile-path>        = "DATABASE.TBL"
<Show-Linkings>        = Yes
<Auto-Set-Path>        = Yes
<Autoload-after-Goto>  = Yes
)";
  const std::array<std::string, 3> tables[] = {
      {"Progs", "PROGNAME", "64"},     {"Progtypes", "PROGTYPE", "32"},
      {"Producers", "PRODUCER", "32"}, {"Authors", "AUTHORS", "32"},
      {"Languages", "LANGUAGE", "16"}, {"Directories", "PROGPATH", "80"},
      {"Special", "SPECIALS", "32"},   {"Pictures", "PICTURES", "64"},
  };
  for (const auto& [section, file, size] : tables) {
    // Record sizes are right-aligned in three places, hence the second blank before two digits.
    expected += "\n[Database-" + section + "]\n<Path>                 = \"" + file +
                ".TBL\"\n<Recordsize>           =  " + size + "\n";
  }
  expected += R"(
[Temporary-Screen]
<Filename>             = "SCREEN$.SCR"
<Directory>            = ""
)";
  EXPECT_EQ(WithoutReturns(disk.ReadText("MORVIEW.CFG")), expected);
}

TEST_F(Config, TheFirstRunKeepsTheTablesInTheStartDirectoryEvenUnwritten) {
  // Failing to write the defaults must not keep the program from starting.
  dos.SetFaultHook(FailEvery(FileOperation::kWrite));
  ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/true));
  EXPECT_EQ(config.database.mainfile_path, "D:\\DATABASE.TBL");
  EXPECT_EQ(config.link_tables[LinkKind::kPictures].path, "D:\\PICTURES.TBL");
  // On a first run the table paths become full, while the loader names stay as they are by
  // default. Compare the full name after an ordinary load in the preparation test.
  EXPECT_EQ(config.tapefile_info.program_48k, "LOAD48PR.Z80");
}

TEST_F(Config, EveryItemSurvivesWritingAndReadingAtItsFullLength) {
  const std::vector<ProfileDescriptor> descriptors = ConfigDescriptors(config);
  // A changed number of items shows up here, so this count must be kept in step with the
  // descriptors.
  ASSERT_EQ(descriptors.size(), 73U);
  int serial = 0;
  // Overload resolution prefers the lambdas with a named type, so the generic one receives the
  // remaining kinds, which have a maximum.
  const Overloaded change{
      [&](const StringValue& value) {
        *value.variable = std::to_string(++serial);
        // The serial number makes strings distinct, so that swapped items are noticed. Every
        // second string is filled with quotation marks, the very character that encloses it in the
        // file.
        value.variable->resize(value.max_length, serial % 2 == 0 ? '"' : 'x');
      },
      [](const BoolValue& value) { *value.variable = !*value.variable; },
      [](const auto& value) { *value.variable = value.maximum; },
  };
  for (const ProfileDescriptor& descriptor : descriptors) {
    for (const ProfileValue& value : descriptor.values) std::visit(change, value);
  }
  ASSERT_TRUE(SaveConfig(dos, config));

  ConfigValues loaded;
  // Loading into a fresh object ensures that equal values came out of the file.
  ASSERT_TRUE(LoadConfig(dos, loaded, /*prepare=*/false));
  EXPECT_EQ(AllValues(loaded), AllValues(config));
  EXPECT_EQ(loaded.emulators[Emulator::kDorran].commandline.size(), 255U);
}

TEST_F(Config, IsFoundAlongThePathAndSavedWhereItWasFound) {
  // The line before the first section is no error and is skipped.
  disk.WriteText("BIN/MORVIEW.CFG", "rubbish\n[Screen-Saver]\n<Reaction-time> = 5\n");
  ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/false));
  ASSERT_TRUE(SaveConfig(dos, config));
  EXPECT_THAT(disk.ReadText("BIN/MORVIEW.CFG"), HasSubstr("=     5\r\n"));
  EXPECT_FALSE(disk.Exists("MORVIEW.CFG"));

  // The start directory now has a file too, and it wins over the one on the path. Of two equal
  // items the first counts, so the time is 6 and not 60.
  disk.WriteText("MORVIEW.CFG", "[Screen-Saver]\n<Reaction-time> = 6\n<Reaction-time> = 60\n");
  ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/false));
  EXPECT_EQ(config.screen_saver.reaction_time, 6);

  // A file that exists but cannot be read is a failure, unlike a missing one, which leads to the
  // defaults.
  dos.SetFaultHook(FailEvery(FileOperation::kRead));
  EXPECT_FALSE(LoadConfig(dos, config, /*prepare=*/false));
}

TEST_F(Config, PreparationExpandsWhatTheTwoSwitchesAllow) {
  for (const bool in_calls : {false, true}) {
    // The last pass left prepared values behind, and saving those would hide whether anything is
    // expanded.
    config = {};
    config.miscellaneous.dosvars_in_calls = in_calls;
    // The switches are set against each other, so a value that obeys the wrong one gives itself
    // away.
    config.miscellaneous.dosvars_in_paths = !in_calls;
    config.miscellaneous.date_format = "dd.mm.yyyy";
    config.screen_saver.type = "%TMP%\\stars -Fast";
    const CallRecord written{"/usr/bin/Fuse %TMP% %P", "%TMP%"};
    config.emulators[Emulator::kWarajevoTapes] = written;
    config.ascii_files.call = config.user_calls.calls[4] = written;
    ASSERT_TRUE(SaveConfig(dos, config));
    ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/true));

    const std::string expanded = "/usr/bin/Fuse D:\\TMP %P";
    for (const auto& call : {config.emulators[Emulator::kWarajevoTapes], config.ascii_files.call}) {
      // The command line follows the switch for calls, the start directory the one for paths. %P
      // is no variable and stays for the emulator call to fill in.
      EXPECT_EQ(call.commandline, in_calls ? expanded : written.commandline);
      EXPECT_EQ(call.start_directory, in_calls ? "D:\\%TMP%" : "D:\\TMP");
    }
    // User calls are expanded in both passes, whatever the switch says.
    EXPECT_EQ(config.user_calls.calls[4].commandline, expanded);
    // The program's name is made full and put in upper case even without expansion; its options
    // keep their case.
    EXPECT_EQ(config.screen_saver.type,
              in_calls ? "D:\\TMP\\STARS -Fast" : "D:\\%TMP%\\STARS -Fast");
    EXPECT_EQ(config.miscellaneous.date_format, "DD.MM.YYYY");
    EXPECT_EQ(config.tapefile_info.bytes_128k, "D:\\LOAD128B.Z80");
    // An empty directory stays empty instead of becoming the current one.
    EXPECT_EQ(config.temporary_screen.directory, "");
  }
}

TEST_F(Config, TheDialogDirectoryIsExpandedButSavedAsWritten) {
  // With nothing configured, the current directory is used.
  EXPECT_EQ(DialogDirectory(dos, config), "D:\\");
  disk.WriteText("MORVIEW.CFG",
                 "[Miscellaneous]\n<DOSVars-in-Paths> = No\n<Dialogfile-Directory> = \"%tmp%\"");
  ASSERT_TRUE(LoadConfig(dos, config, /*prepare=*/false));
  // Expanded although the switch for paths is off and no preparation was asked for. The stored
  // value keeps its variable, as the saved file shows.
  EXPECT_EQ(DialogDirectory(dos, config), "D:\\TMP");
  ASSERT_TRUE(SaveConfig(dos, config));
  EXPECT_THAT(disk.ReadText("MORVIEW.CFG"), HasSubstr("<Dialogfile-Directory> = \"%tmp%\""));
}

TEST_F(Config, UserCallsAreNumberedByTheExtensionsInUse) {
  // Empty places are not counted, so .MDR in the fourth place is number 2. Case is ignored, and of
  // the two equal extensions the first is found.
  config.user_calls.extensions = {"", ".voc", "", ".MDR", ".VOC"};
  config.ascii_files.extensions = {"", ".txt"};
  EXPECT_EQ(FindUserCallExtension(config, ".VOC"), 1);
  EXPECT_EQ(FindUserCallExtension(config, ".MDR"), 2);
  EXPECT_FALSE(FindUserCallExtension(config, ".TXT"));
  EXPECT_TRUE(IsAsciiExtension(config, ".TXT"));
  // A file without an extension must not match the empty first place.
  EXPECT_FALSE(IsAsciiExtension(config, ""));
}

}  // namespace
}  // namespace mor
