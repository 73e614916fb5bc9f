/*
 * Finds, reads, prepares and writes the configuration, and answers questions about it. Loading
 * goes by the template and the descriptors of the layout, which lead straight into the caller's
 * ConfigValues. Preparing then rewrites the strings in place, so it must come after reading, when
 * the two switches for DOS variables are known. Saving writes the values as they stand, prepared
 * or not.
 */
#include "framework/profile/config.h"

#include "framework/files/command_line.h"
#include "framework/files/dos_vars.h"
#include "framework/files/file_names.h"
#include "framework/profile/config_layout.h"
#include "framework/profile/profile.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

constexpr std::string_view kConfigFile = "MORVIEW.CFG";

// The steps of PrepareConfig.
class Preparation {
 public:
  // Takes the switch for paths once, so build it only after the configuration has been read.
  Preparation(const Dos& dos, const ConfigValues& config)
      : dos_(dos), expand_paths_(config.miscellaneous.dosvars_in_paths) {}

  void Path(std::string& path, std::size_t max_length) const {
    path = NormalizePath(dos_, path, max_length, expand_paths_);
  }

  void CommandLine(std::string& line, bool expand) const {
    if (expand) line = ExpandDosVars(dos_, line, kMaxCommandLine).text;
  }

  // `expand` governs the command line alone; the start directory goes by the switch for paths.
  void Call(CallRecord& call, bool expand) const {
    CommandLine(call.commandline, expand);
    Path(call.start_directory, kMaxDirectory);
  }

  void TablePaths(ConfigValues& config) const {
    // Cut short, the paths of two tables could name one file.
    constexpr std::size_t kUncut = std::string::npos;
    Path(config.database.mainfile_path, kUncut);
    for (LinkTableSettings& table : config.link_tables) Path(table.path, kUncut);
  }

 private:
  const Dos& dos_;
  bool expand_paths_;
};

// The number of `extension` among the entries that are not empty.
std::optional<int> FindExtension(const Extensions& entries, std::string_view extension) {
  int number = 0;
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    ++number;
    // Only the entry is raised to upper case. With the entries "", ".txt" and ".Doc", a search for
    // ".DOC" skips the first, counts the second as 1 and returns 2.
    if (UpperCaseOf(entry) == extension) return number;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindConfigFile(const Dos& dos) {
  const std::optional<std::string> found = dos.SearchFile(kConfigFile, dos.SearchPath());
  if (!found) return std::nullopt;
  return dos.FullPath(*found);  // Uncut: a folder on PATH may lie at any depth.
}

bool LoadConfig(Dos& dos, ConfigValues& config, bool prepare) {
  const std::optional<std::string> file = FindConfigFile(dos);
  // Saving comes before the table paths are made full, so that a new file gets plain names such as
  // DATABASE.TBL.
  if (!file) {
    // The defaults serve even where they cannot be written down.
    SaveConfig(dos, config);
    // The catalogue must not follow the user from directory to directory.
    if (prepare) Preparation(dos, config).TablePaths(config);
    return true;
  }
  // Only a missing result counts as failure; a list of faulty items is passed over.
  if (!ReadProfile(dos, *file, ConfigTemplate(), ConfigDescriptors(config))) return false;
  if (prepare) PrepareConfig(dos, config);
  return true;
}

void PrepareConfig(const Dos& dos, ConfigValues& config) {
  const Preparation prepare(dos, config);
  const bool expand_calls = config.miscellaneous.dosvars_in_calls;
  MakeUpper(config.miscellaneous.date_format);
  MakeUpper(config.miscellaneous.time_format);

  std::string& saver = config.screen_saver.type;
  prepare.CommandLine(saver, expand_calls);
  // Comes after the expansion, as the program's name may itself contain a variable. An empty line
  // stays empty.
  if (!saver.empty()) saver = FullProgramName(dos, saver);

  for (CallRecord& call : config.emulators) prepare.Call(call, expand_calls);
  prepare.Call(config.ascii_files.call, expand_calls);
  // User calls are expanded whatever dosvars_in_calls says.
  for (CallRecord& call : config.user_calls.calls) prepare.Call(call, /*expand=*/true);

  prepare.TablePaths(config);
  prepare.Path(config.tapefile_info.program_48k, kMaxPath);
  prepare.Path(config.tapefile_info.program_128k, kMaxPath);
  prepare.Path(config.tapefile_info.bytes_48k, kMaxPath);
  prepare.Path(config.tapefile_info.bytes_128k, kMaxPath);
  prepare.Path(config.temporary_screen.directory, kMaxDirectory);
}

bool SaveConfig(Dos& dos, const ConfigValues& config) {
  // The descriptors want variables that can be written to, hence the copy of a const
  // configuration.
  ConfigValues written = config;
  // A file found along PATH is rewritten where it lies; otherwise the bare name puts a new one
  // into the current directory.
  return WriteProfile(dos, FindConfigFile(dos).value_or(std::string(kConfigFile)), ConfigTemplate(),
                      ConfigDescriptors(written));
}

std::string DialogDirectory(const Dos& dos, const ConfigValues& config) {
  // Expands variables even when dosvars_in_paths is off, and leaves the configured text as it was
  // written.
  const std::string directory =
      NormalizePath(dos, config.miscellaneous.dialogfile_directory, kMaxDirectory, /*expand=*/true);
  return directory.empty() ? dos.CurrentDirectory() : directory;
}

std::optional<int> FindUserCallExtension(const ConfigValues& config, std::string_view extension) {
  return FindExtension(config.user_calls.extensions, extension);
}

bool IsAsciiExtension(const ConfigValues& config, std::string_view extension) {
  return FindExtension(config.ascii_files.extensions, extension).has_value();
}

}  // namespace mor
