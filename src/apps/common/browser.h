#pragma once

#include <optional>
#include <string>

#include "apps/common/catalogue.h"
#include "catalogue/windows/files_list.h"
#include "framework/application/application.h"
#include "spectrum/views/current_file.h"

// What MORVIEW and MORTHUMB have in common: both browse a directory, open its files, look them up
// in the catalogue and ask for their emulators.

namespace mor {

class BrowserApplication : public ApplicationObject {
 public:
  using ApplicationObject::ApplicationObject;

  // Where the cursor is to go: a file's name, or a subdirectory's with a backslash behind it.
  std::string StartFile;

 protected:
  // Goes where the last program left off, or where the command line says.
  bool Prepare() override;
};

struct BrowserWindows {
  int infos;
  int blocks;
  int screen;
  int input;
  CatalogueWindows catalogue;
};

// The state of a running browser. Its desk must have created its windows already.
struct Browser {
  Browser(BrowserApplication& owner, Desk& own_desk, LoadBuffer& load_buffer,
          const BrowserWindows& windows);

  DatabaseWindow& database() { return catalogue.database(); }
  // The type of the open file, as the desk takes it.
  int Kind() const { return static_cast<int>(CurrentFileType(current_file)); }

  BrowserApplication& application;
  Desk& desk;
  LineInputField input;
  OptionSet option_set;
  TextView text_view;
  CurrentFile current_file;
  Catalogue catalogue;

  // What a key handler leaves for the run loop to do.
  bool KeyHelpChanged = true;
  bool DirectoryChanged = false;
  bool ScreenLost = false;
  std::string notice;  // Stands in the message line until the next key.
};

// Brings the message line up to date and waits. Asks for the screen saver when its time has come.
Key WaitForBrowserKey(Browser& browser, const FilesList& files, bool shift_digits);

// Puts the cursor on the start file and forgets that. Nothing when it is not in the list.
std::optional<ListChange> GotoStartFile(Browser& browser, FilesList& files);
// Tells the run loop about a change of directory, and about the file to start on there.
void FollowOpenedEntry(Browser& browser, const std::optional<OpenedEntry>& opened);
// Alt with 5 to 8, the Spectrum's cursor keys. Nothing for any other key.
std::optional<ListChange> MoveByCursorDigit(FilesList& files, Key key);

// Writes a request with the state that the next program takes over. If that works the program is
// to end: the result is true and QuitRequested is set.
bool PrepareExit(Browser& browser, const FilesList& files, ChainRequest request);
// Esc: asks first.
void OfferReturnToDos(Browser& browser, const FilesList& files);

// Stores the open file's settings and closes it, before its list is given up.
void LeaveDirectory(Browser& browser);

}  // namespace mor
