/*
 * Runs the thumbnail browser. An outer loop builds a new grid for each directory, and an inner one
 * refreshes the screen, waits for a key and offers it to the grid before the global keys. Handlers
 * do not leave the loops themselves: they work through the flags QuitRequested, DirectoryChanged
 * and ScreenLost, which the loops and ThumbRefresh look at on their next pass.
 */
#include "apps/thumbnails/thumb_application.h"

#include <memory>
#include <utility>

#include "apps/common/browser.h"
#include "apps/thumbnails/thumb_desk.h"
#include "apps/thumbnails/thumbnail_grid.h"
#include "framework/memory/guarded.h"

namespace mor {
namespace {

constexpr ProgramIdentity kThumbIdentity{
    .index = ProgramIndex::kMorthumb,
    .name = "MORTHUMB ",
    .usage_line = "MORTHUMB [/D=<start-directory>] [/F=<start-file>]"};

// The one window stands in for all that a file could be shown in.
constexpr BrowserWindows kThumbWindows{.infos = ThumbDesk::kFiles,
                                       .blocks = ThumbDesk::kFiles,
                                       .screen = ThumbDesk::kFiles,
                                       .input = ThumbDesk::kFiles};

KeyUse FollowMove(ThumbnailGrid& grid, std::optional<ListChange> change) {
  // After a change of page the cells have to be drawn again, but they remember what they show, so
  // that pictures still on the page can be copied. A move within the page clears nothing.
  if (change == ListChange::kPage) grid.ThumbCacheClear(/*all=*/false);
  return change ? KeyUse::kUsed : KeyUse::kUnused;
}

KeyUse ThumbGridKey(Browser& browser, ThumbnailGrid& grid, Key key) {
  switch (key) {
    case Ctrl('N'): grid.ThumbToggleNames(); break;
    // A full-screen picture has painted over the desk, so the next ThumbRefresh must restore it;
    // when nothing was shown the screen is still good.
    case Ctrl('Z'): browser.ScreenLost = grid.ThumbZoom(); break;
    case Key::kEnter:
    case Alt('0'):
      // Only a file leads to a call of another program; for a directory or drive ThumbOpenCurrent
      // has done the work and gives false.
      if (grid.ThumbOpenCurrent()) PrepareExit(browser, grid, ChainRequest::kCall);
      break;
    default: return FollowMove(grid, grid.FilesListMoveByKey(key));
  }
  return KeyUse::kUsed;
}

void ThumbGlobalKey(Browser& browser, ThumbnailGrid& grid, Key key) {
  switch (key) {
    case Key::kAltF3: PrepareExit(browser, grid, ChainRequest::kMorindex); break;
    case Key::kAltF4: PrepareExit(browser, grid, ChainRequest::kMorview); break;
    case Key::kAltF10: PrepareExit(browser, grid, ChainRequest::kMorsetup); break;
    case Key::kEsc: OfferReturnToDos(browser, grid); break;
    // The result is dropped, as no other handler comes after this one.
    default: FollowMove(grid, MoveByCursorDigit(grid, key));
  }
}

class ThumbApplication final : public BrowserApplication {
 public:
  explicit ThumbApplication(const Machine& machine) : BrowserApplication(machine, kThumbIdentity) {}

 private:
  bool Run() override;

  void BrowseDirectory(Browser& browser);
  void ThumbRefresh(Browser& browser, ThumbnailGrid& grid);

  ThumbDesk desk_{terminal};
  // Kept here and lent to each grid by reference, so that the choice of names outlives a change of
  // directory.
  NamesMode names_mode_ = NamesMode::kProgramNames;
};

bool ThumbApplication::Run() {
  // Declared before the browser that is given the buffer, so that it is freed after it.
  std::unique_ptr<LoadBuffer> load_buffer;
  if (!desk_.CreateWindows() || !TryGetMem(load_buffer)) return false;
  desk_.DrawWithTitle();
  desk_.ChooseWindowCycle(0);

  Browser browser(*this, desk_, *load_buffer, kThumbWindows);
  // Files are opened here for their thumbnails and names; ThumbZoom makes the current file visible
  // just while it shows a picture.
  CurrentFileSetVisible(browser.current_file, false);
  while (!QuitRequested) BrowseDirectory(browser);
  return true;
}

void ThumbApplication::BrowseDirectory(Browser& browser) {
  ThumbnailGrid grid(browser, ThumbDesk::kFiles, names_mode_);
  grid.FilesListScan();
  grid.FilesListSort();
  GotoStartFile(browser, grid);
  // Cleared after the start file has been looked for and before the loop, which would otherwise
  // end at once.
  browser.DirectoryChanged = false;

  while (!QuitRequested && !browser.DirectoryChanged) {
    ThumbRefresh(browser, grid);
    const Key key = WaitForBrowserKey(browser, grid, /*shift_digits=*/false);
    if (ThumbGridKey(browser, grid, key) == KeyUse::kUnused) ThumbGlobalKey(browser, grid, key);
  }
  LeaveDirectory(browser);
}

void ThumbApplication::ThumbRefresh(Browser& browser, ThumbnailGrid& grid) {
  // The exchange also clears the flag, so the desk is restored once for each loss.
  if (std::exchange(browser.ScreenLost, false)) {
    desk_.DrawWithTitle();
    desk_.ClearWindowFlashCells(ThumbDesk::kFiles);
    ForceFreeMemory(terminal);
    // The old thumbnails are gone from the screen, so no cell may serve as the source of a copy.
    grid.ThumbCacheClear(/*all=*/true);
    browser.KeyHelpChanged = true;
  }
  grid.FilesListLayout();
}

}  // namespace

int ThumbMain(Dos& dos, const Devices& devices) {
  return RunApplication<ThumbApplication>(dos, devices);
}

}  // namespace mor
