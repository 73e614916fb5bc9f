#pragma once

#include <memory>

#include "apps/common/browser.h"
#include "apps/viewer/viewer_desk.h"

namespace mor {

// The state that MORVIEW's run loop and key handlers share.
struct Viewer : Browser {
  Viewer(BrowserApplication& owner, ViewerDesk& viewer_desk, LoadBuffer& load_buffer);

  // Makes a window active if the open file has it in its cycle.
  void Activate(int window) { WindowChanged |= desk.ActivateWindow(window, Kind()); }

  std::unique_ptr<FilesList> files;  // A new one for each directory.

  bool ReopenLoadedFile = false;  // The start file is to be opened once it is found.
  bool ListChanged = false;
  bool WindowChanged = false;
  bool delete_requested = false;  // For the cursor's file, once the loaded one is closed.
  bool autoscan_pending = false;
};

// Loads the file at the FILES cursor, or enters its directory.
void OpenCurrentEntry(Viewer& viewer);
// The same without leaving the active window.
void OpenCurrentEntryInPlace(Viewer& viewer);
// Marks the files that the catalogue knows.
void ScanDatabase(Viewer& viewer);
// Sounds the refusal tone when it fails.
bool DeleteCurrentFile(Viewer& viewer);

}  // namespace mor
