#pragma once

#include "platform/devices/console.h"

namespace mor {

// Remembers how the text screen was set up, and puts it back at the end of the program.
class SavedScreen {
 public:
  explicit SavedScreen(Console& console) : console_(console) { SaveScreen(); }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() { RestoreScreen(); }

  // Takes the cursor as it is now, so that what was written since the start is not written over.
  void RecaptureScreen();

 private:
  void SaveScreen() { saved_ = console_.State(); }
  void RestoreScreen() { console_.SetState(saved_); }

  Console& console_;
  ConsoleState saved_;
};

void SetTextMode(Console& console, TextMode mode);

}  // namespace mor
