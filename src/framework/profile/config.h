#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/memory/enum_array.h"
#include "platform/dos/dos.h"

namespace mor {

enum class Emulator {
  kBrekka,   // .Z80
  kRavisco,  // .SP of 49190 bytes
  kUstarro,  // .SP of other sizes
  kVandrup,  // .SNA
  kKellrot,  // .SEM
  kDorran,   // .PRG
  kBrekkaTapes,
  kWarajevoTapes,
};
inline constexpr std::size_t kEmulatorCount = 8;

enum class LinkKind {
  kProgs,
  kProgtypes,
  kProducers,
  kAuthors,
  kLanguages,
  kDirectories,
  kSpecial,
  kPictures,
};
inline constexpr std::size_t kLinkKindCount = 8;

inline constexpr std::size_t kUserCallCount = 5;

// Each with its dot; unused ones are empty.
using Extensions = std::array<std::string, kUserCallCount>;

struct CallRecord {
  std::string commandline;
  std::string start_directory;
};

struct LinkTableSettings {
  std::string path;
  std::uint8_t recordsize = 1;
};

// MORVIEW.CFG, section by section, with the values that a new one holds.
struct ConfigValues {
  EnumArray<Emulator, CallRecord, kEmulatorCount> emulators;

  struct TapefileInfo {
    bool warajevo_format = false;  // Tape-Format
    bool test_warajevo = true;
    std::string program_48k = "LOAD48PR.Z80";
    std::string program_128k = "LOAD128P.Z80";
    std::string bytes_48k = "LOAD48BY.Z80";
    std::string bytes_128k = "LOAD128B.Z80";
    bool auto_expand_screens = true;
  } tapefile_info;

  struct UserCalls {
    Extensions extensions;
    std::array<CallRecord, kUserCallCount> calls;
  } user_calls;

  struct AsciiFiles {
    Extensions extensions;
    CallRecord call;
  } ascii_files;

  struct Miscellaneous {
    bool spectrum_colours = true;
    bool loaded_file_blinking = false;
    bool sort_by_extensions = false;  // File-Sorting
    std::string date_format = "MM-DD-YY";
    std::string time_format = "HH:MM";
    bool dosvars_in_calls = true;
    bool dosvars_in_paths = true;
    std::string dialogfile_directory;  // Always as the user wrote it: see DialogDirectory.
    bool go_back = true;
    bool autoscan = false;
    bool infos_cursor = true;
  } miscellaneous;

  struct ScreenSaver {
    std::string type;                 // Its command line.
    std::uint16_t reaction_time = 0;  // In minutes; 0 for never.
  } screen_saver;

  struct Database {
    bool access_denied = false;
    std::string mainfile_path = "DATABASE.TBL";
    bool show_linkings = true;
    bool auto_set_path = true;
    bool autoload_after_goto = true;
  } database;

  EnumArray<LinkKind, LinkTableSettings, kLinkKindCount> link_tables = {{{
      {"PROGNAME.TBL", 64},
      {"PROGTYPE.TBL", 32},
      {"PRODUCER.TBL", 32},
      {"AUTHORS.TBL", 32},
      {"LANGUAGE.TBL", 16},
      {"PROGPATH.TBL", 80},
      {"SPECIALS.TBL", 32},
      {"PICTURES.TBL", 64},
  }}};

  struct TemporaryScreen {
    std::string filename = "SCREEN$.SCR";
    std::string directory;
  } temporary_screen;
};

// The full name of the MORVIEW.CFG in the current directory or along PATH.
std::optional<std::string> FindConfigFile(const Dos& dos);

// Reads MORVIEW.CFG, or writes `config` as a new one when there is none. Items that cannot be
// understood keep their values: false means that the file itself could not be read.
bool LoadConfig(Dos& dos, ConfigValues& config, bool prepare);
// Turns what the user wrote into what the programs work with: variables expanded, paths full.
void PrepareConfig(const Dos& dos, ConfigValues& config);
bool SaveConfig(Dos& dos, const ConfigValues& config);

// The full name of the directory that holds MORSHELL.DLG; the current one when none is configured.
std::string DialogDirectory(const Dos& dos, const ConfigValues& config);

// Both take an extension in upper case, with its dot. User calls are numbered from 1 by counting
// the extensions that are not empty.
std::optional<int> FindUserCallExtension(const ConfigValues& config, std::string_view extension);
bool IsAsciiExtension(const ConfigValues& config, std::string_view extension);

}  // namespace mor
