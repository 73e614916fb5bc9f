#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace mor {

enum class ProgramIndex : std::uint8_t { kDos, kMorview, kMorindex, kMorthumb, kMorsetup };

// What a program that ends asks the launcher for.
enum class ChainRequest {
  kReturnToDos,
  kCall,  // The call that the program has put into the dialog itself.
  kScreenSaver,
  kMorview,
  kMorindex,
  kMorthumb,
  kMorsetup,
};

// The values of Calltype. The launcher only tells kNoCall from the rest.
enum CallType : std::uint16_t {
  kNoCall = 0,
  kScreenSaverCall = 1,
  kBrekkaCall = 10,
  kRaviscoCall = 11,
  kUstarroCall = 12,
  kVandrupCall = 13,
  kKellrotCall = 14,
  kDorranCall = 15,
  kWarajevoTapeCall = 16,
  kBrekkaTapeCall = 17,
  kFirstUserCall = 20,  // To 24.
  kAsciiFileCall = 30,
};

// MORSHELL.DLG, through which the launcher and the four programs hand over to one another.
struct MasterDialog {
  // [Filewindow]
  std::string cursorfile;
  std::string directory;
  std::string loaded_file;

  // [Database]
  std::int32_t line_no = 0;

  // [Master]
  std::string call;     // The command line to run before the next main program.
  std::string calldir;  // Where to run it; empty to stay.
  std::uint16_t calltype = kNoCall;
  ProgramIndex return_to = ProgramIndex::kMorview;
  ProgramIndex last = ProgramIndex::kMorview;  // What the launcher started last.
  bool title = true;                           // Run ABOUT.EXE at the launcher's next start.

  bool operator==(const MasterDialog&) const = default;
};

// Without a file the dialog keeps its values. False when the file cannot be read or holds any
// error; the values that could be read are taken even then.
bool LoadDialogFile(Dos& dos, std::string_view directory, MasterDialog& dialog);
bool SaveDialogFile(Dos& dos, std::string_view directory, const MasterDialog& dialog);

}  // namespace mor
