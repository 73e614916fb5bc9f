/*
 * Carries out the viewer's actions on the file list: opening, scanning and deleting. They do
 * little drawing themselves and set flags in Viewer, which the run loop turns into redraws.
 */
#include "apps/viewer/viewer.h"

#include "catalogue/windows/database_files.h"

namespace mor {

Viewer::Viewer(BrowserApplication& owner, ViewerDesk& viewer_desk, LoadBuffer& load_buffer)
    : Browser(owner, viewer_desk, load_buffer,
              {.infos = ViewerDesk::kInfos,
               .blocks = ViewerDesk::kBlocks,
               .screen = ViewerDesk::kScreen,
               .input = ViewerDesk::kInput,
               .catalogue{.database = ViewerDesk::kDatabase,
                          .linkings = ViewerDesk::kLinkings,
                          .picture = ViewerDesk::kScreen}}) {
  current_file.infos_cursor = owner.config.miscellaneous.infos_cursor;
}

void OpenCurrentEntry(Viewer& viewer) {
  // Noted before the open, which may replace the list's current entry.
  const bool is_file = viewer.files->FilesListCurrentIsFile();
  if (is_file) {
    // The settings belong to the file that is still loaded, so they are stored before the open
    // replaces it.
    StoreFileSettings(viewer.database(), CurrentFileEntry(viewer.current_file), viewer.option_set);
  }
  FollowOpenedEntry(viewer,
                    viewer.files->FilesListOpenCurrent(viewer.database(), viewer.option_set));
  // A directory leaves no loaded file either, so the message needs both conditions.
  if (is_file && CurrentFileEntry(viewer.current_file) == nullptr) {
    viewer.notice = "Cannot read file!";
  }
  viewer.ListChanged = true;
  viewer.WindowChanged = true;
}

void OpenCurrentEntryInPlace(Viewer& viewer) {
  // Opening may switch windows, so the number is kept first. Activate then asks for it against the
  // new file's cycle: BLOCKS, for one, is there for a tape but not for a screen file.
  const int window = viewer.desk.ActiveWindow();
  OpenCurrentEntry(viewer);
  viewer.Activate(window);
}

void ScanDatabase(Viewer& viewer) {
  viewer.files->FilesListChecksumAll();
  // The checksums are taken before the entries are compared with the catalogue.
  MarkKnownFiles(viewer.database(), viewer.files->Entries());
  viewer.ListChanged = true;
  viewer.KeyHelpChanged = true;
}

bool DeleteCurrentFile(Viewer& viewer) {
  const bool deleted = viewer.files->FilesListDeleteCurrent();
  if (!deleted) viewer.application.terminal.Beep(kRefusalTone);
  viewer.ListChanged = true;
  return deleted;
}

}  // namespace mor
