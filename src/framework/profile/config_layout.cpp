/*
 * Describes the configuration file in two parallel lists: the template names the sections and
 * keys, and the descriptors point to the variables behind them. Descriptors carry no key names, so
 * the two are matched by position, and a key that is added, removed or moved in one list needs the
 * same change in the other. A DescriptorList gathers the descriptors section by section, in the
 * order of the template.
 */
#include "framework/profile/config_layout.h"

#include "framework/files/command_line.h"
#include "framework/files/file_names.h"

namespace mor {
namespace {

constexpr int kMaxDateFormat = 10;
constexpr int kMaxTimeFormat = 8;
constexpr int kMaxReactionTime = 59;

// Gathers one descriptor for each key, in the order of the calls. Finish moves the list out, so it
// has to come last.
class DescriptorList {
 public:
  void Add(const ProfileValue& value) { descriptors_.push_back(Single(value)); }
  void Flag(bool& flag) { Add(BoolValue{&flag}); }
  void Text(std::string& text, int limit) { Add(StringValue{&text, limit, CommandChars}); }
  void Path(std::string& path, int limit) { Add(StringValue{&path, limit, PathChars}); }

  // Stands for two keys, Commandline and then Start-Directory.
  void Call(CallRecord& call) {
    Text(call.commandline, kMaxCommandLine);
    Path(call.start_directory, kMaxDirectory);
  }

  void ExtensionList(Extensions& extensions) {
    // The five extensions share one key, so they become five values of a single descriptor, empty
    // ones included. The reference points into the vector and holds only until another descriptor
    // is added.
    ProfileDescriptor& descriptor = descriptors_.emplace_back();
    for (std::string& extension : extensions) {
      descriptor.values.emplace_back(StringValue{&extension, kMaxDottedExtension, PathChars});
    }
  }

  std::vector<ProfileDescriptor> Finish() { return std::move(descriptors_); }

 private:
  std::vector<ProfileDescriptor> descriptors_;
};

// Follows its section key by key: the third call, for example, belongs to Program-48k, the third
// key under [Tapefile-Info].
void Describe(ConfigValues::TapefileInfo& tapes, DescriptorList& list) {
  list.Flag(tapes.warajevo_format);
  list.Flag(tapes.test_warajevo);
  list.Text(tapes.program_48k, kMaxPath);
  list.Text(tapes.program_128k, kMaxPath);
  list.Text(tapes.bytes_48k, kMaxPath);
  list.Text(tapes.bytes_128k, kMaxPath);
  list.Flag(tapes.auto_expand_screens);
}

// The third flag belongs to File-Sorting, whose words are Names and Extensions, so true stands for
// the second.
void Describe(ConfigValues::Miscellaneous& miscellaneous, DescriptorList& list) {
  list.Flag(miscellaneous.spectrum_colours);
  list.Flag(miscellaneous.loaded_file_blinking);
  list.Flag(miscellaneous.sort_by_extensions);
  list.Text(miscellaneous.date_format, kMaxDateFormat);
  list.Text(miscellaneous.time_format, kMaxTimeFormat);
  list.Flag(miscellaneous.dosvars_in_calls);
  list.Flag(miscellaneous.dosvars_in_paths);
  list.Path(miscellaneous.dialogfile_directory, kMaxDirectory);
  list.Flag(miscellaneous.go_back);
  list.Flag(miscellaneous.autoscan);
  list.Flag(miscellaneous.infos_cursor);
}

// Access has the words Free and Denied, so the flag is kept as access_denied, with false for Free.
void Describe(ConfigValues::Database& database, DescriptorList& list) {
  list.Flag(database.access_denied);
  list.Path(database.mainfile_path, kMaxPath);
  list.Flag(database.show_linkings);
  list.Flag(database.auto_set_path);
  list.Flag(database.autoload_after_goto);
}

}  // namespace

// Headings in a row share the keys below them: the eight emulator sections with two keys each take
// sixteen descriptors. The words of a choice stand in the order of the values, No before Yes as
// false before true. The table is built on the first call, and the reference stays good until the
// program ends.
const ProfileTemplate& ConfigTemplate() {
  // clang-format off
  static const ProfileTemplate kTemplate = {
      "[Emulator-Brekka]", "[Emulator-Ravisco]", "[Emulator-Ustarro]", "[Emulator-Vandrup]",
      "[Emulator-Kellrot]", "[Emulator-Dorran]", "[Emulator-Tapefiles-Brekka]",
      "[Emulator-Tapefiles-Warajevo]",
        "Commandline",
        "Start-Directory",
      "[Tapefile-Info]",
        "Tape-Format|,|Brekka|Warajevo",
        "Test-Warajevo|,|No|Yes",
        "Program-48k",
        "Program-128k",
        "Bytes-48k",
        "Bytes-128k",
        "Auto-Expand-Screens|,|No|Yes",
      "[User-Calls]",
        "Extensions",
      "[User-Call-1]", "[User-Call-2]", "[User-Call-3]", "[User-Call-4]", "[User-Call-5]",
        "Commandline",
        "Start-Directory",
      "[ASCII-Files]",
        "Extensions",
        "Commandline",
        "Start-Directory",
      "[Miscellaneous]",
        "Spectrum-Colours|,|Off|On",
        "Loaded-File-Blinking|,|Off|On",
        "File-Sorting|,|Names|Extensions",
        "Date-Format",
        "Time-Format",
        "DOSVars-in-Calls|,|No|Yes",
        "DOSVars-in-Paths|,|No|Yes",
        "Dialogfile-Directory",
        "Go-Back|,|No|Yes",
        "Autoscan|,|Off|On",
        "INFOS-Cursor|,|Off|On",
      "[Screen-Saver]",
        "Type",
        "Reaction-time",
      "[Database]",
        "Access|,|Free|Denied",
        "Mainfile-path",
        "Show-Linkings|,|No|Yes",
        "Auto-Set-Path|,|No|Yes",
        "Autoload-after-Goto|,|No|Yes",
      "[Database-Progs]", "[Database-Progtypes]", "[Database-Producers]", "[Database-Authors]",
      "[Database-Languages]", "[Database-Directories]", "[Database-Special]",
      "[Database-Pictures]",
        "Path",
        "Recordsize",
      "[Temporary-Screen]",
        "Filename",
        "Directory",
  };
  // clang-format on
  return kTemplate;
}

// The result points into `config`, which must outlive it and stay in place.
std::vector<ProfileDescriptor> ConfigDescriptors(ConfigValues& config) {
  DescriptorList list;
  // The enumeration Emulator and the eight headings have the same order; a new emulator needs the
  // same place in both.
  for (CallRecord& call : config.emulators) list.Call(call);
  Describe(config.tapefile_info, list);
  list.ExtensionList(config.user_calls.extensions);
  for (CallRecord& call : config.user_calls.calls) list.Call(call);
  list.ExtensionList(config.ascii_files.extensions);
  list.Call(config.ascii_files.call);
  Describe(config.miscellaneous, list);
  list.Text(config.screen_saver.type, kMaxCommandLine);
  // The longest waiting time that can be set is 59 minutes.
  list.Add(WordValue{.variable = &config.screen_saver.reaction_time, .maximum = kMaxReactionTime});
  Describe(config.database, list);
  // Each table gives both its keys before the next one starts: Path and Recordsize for
  // [Database-Progs], then the same two for [Database-Progtypes].
  for (LinkTableSettings& table : config.link_tables) {
    list.Path(table.path, kMaxPath);
    // The minimum keeps out a record size of 0.
    list.Add(ByteValue{.variable = &table.recordsize, .minimum = 1});
  }
  list.Path(config.temporary_screen.filename, kMaxFileName);
  list.Path(config.temporary_screen.directory, kMaxDirectory);
  return list.Finish();
}

}  // namespace mor
