/*
 * Turns keys into actions. HandleViewerKey offers a key to the active window's handler first, and
 * if that answers kUnused, GlobalKeys gets it. The SCREEN window chooses once more by the type of
 * the loaded file, and BLOCKS shares its tape keys with it. Handlers act at once on the views but
 * leave wider effects, such as a new layout, a lost screen or another directory, as flags and
 * fields for the run loop.
 */
#include "apps/viewer/viewer_keys.h"

#include "calculator/calculator_window.h"
#include "catalogue/windows/database_editing.h"
#include "catalogue/windows/database_keys.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/memory_views.h"
#include "spectrum/views/tape_view.h"

namespace mor {
namespace {

// Without a change the key counts as unused and may still mean something to the whole program. A
// new page needs a fresh layout, while other moves need no more than has been done.
KeyUse FollowMove(Viewer& viewer, std::optional<ListChange> change) {
  if (change == ListChange::kPage) viewer.ListChanged = true;
  return change ? KeyUse::kUsed : KeyUse::kUnused;
}

// Clears the message line for the views on these keys, which write their own help or prompt there.
void LendMessageLine(Viewer& viewer, Key key, std::string_view view_keys) {
  // The callers' keys are already in upper case, so a typed 'p' is found in \"PVHY\". Keys that
  // are not listed leave the help line alone.
  if (view_keys.find(KeyChar(key)) == std::string_view::npos) return;
  ShowMessage(viewer.application.terminal, "");
  // Has the key help written again once the view has finished with the line.
  viewer.KeyHelpChanged = true;
}

// FILES

void OfferDelete(Viewer& viewer) {
  if (!viewer.files->FilesListCurrentIsFile()) return;
  // Set before the question, which takes the place of the key help, so the help comes back after a
  // no as well.
  viewer.KeyHelpChanged = true;
  if (!AskYesNo(viewer.application.terminal, "ATTENTION! Really delete file (y/n)?")) return;
  // While a file is loaded the deletion has to wait. The flag ends the loop in BrowseDirectory,
  // which leaves the loaded file first and then deletes. With nothing loaded the file can go at
  // once.
  if (CurrentFileEntry(viewer.current_file) != nullptr) {
    viewer.delete_requested = true;
  } else {
    DeleteCurrentFile(viewer);
  }
}

KeyUse FilesKeys(Viewer& viewer, Key key) {
  switch (key) {
    case Key::kEnter: OpenCurrentEntry(viewer); break;
    case Ctrl('S'): ScanDatabase(viewer); break;
    case Key::kDelete: OfferDelete(viewer); break;
    // The remaining keys are tried as cursor moves. Those that move nothing go on to GlobalKeys.
    default: return FollowMove(viewer, viewer.files->FilesListMoveByKey(key));
  }
  return KeyUse::kUsed;
}

// INFOS

KeyUse InfosKeys(Viewer& viewer, Key key) {
  CurrentFile& file = viewer.current_file;
  switch (key) {
    case Ctrl('E'): InfosScrollKey(file, ScrollCommand::kToggleCursor); break;
    case Key::kEnter:
    case CharKey('+'): InfosChangeSetting(file, /*forward=*/true); break;
    case CharKey('-'): InfosChangeSetting(file, /*forward=*/false); break;
    default:
      // Sideways movement is not taken here, so those keys remain free for GlobalKeys.
      const std::optional<ScrollCommand> command = VerticalCommandOf(key);
      if (!command) return KeyUse::kUnused;
      InfosScrollKey(file, *command);
  }
  return KeyUse::kUsed;
}

// DATABASE

void AddLoadedFile(Viewer& viewer) {
  CatalogueLoadedFile(viewer.database(), CurrentFileEntry(viewer.current_file), viewer.option_set);
  viewer.ListChanged = true;
  // Queues a key as if it had been typed. The next pass gives it to DATABASE, still the active
  // window, and a pending autoscan holds back until it has been taken.
  viewer.application.terminal.keys.type_ahead.PushKey(Key::kCtrlLeft);
}

// The run loop finds the file once it has read the directory, and then comes back to DATABASE.
void GotoRecordFile(Viewer& viewer) {
  const std::optional<RecordFileLocation> location = GotoRecordDirectory(viewer.database());
  if (!location) return;
  // In the same directory the loop simply goes on and StartFileStep looks for the name in the
  // present list. Otherwise the loop ends, and the new directory is read before the search.
  viewer.DirectoryChanged = location->directory_changed;
  viewer.application.StartFile = location->file_name;
  viewer.ReopenLoadedFile = viewer.application.config.database.autoload_after_goto;
  // StartFileStep activates this window after it has opened the file, which is what brings the
  // user back.
  viewer.application.LogWindow = ViewerDesk::kDatabase;
}

KeyUse DatabaseKeys(Viewer& viewer, Key key) {
  switch (key) {
    case Key::kF2: AddLoadedFile(viewer); break;
    case Key::kF3: SetDirectoryLink(viewer.database()); break;
    case Key::kCtrlEnter: GotoRecordFile(viewer); break;
    default: return HandleDatabaseKey(viewer.database(), key, viewer.files.get());
  }
  return KeyUse::kUsed;
}

// SCREEN

void Zoom(Viewer& viewer) {
  // The file's own picture is tried first. When there is none to show, as may happen with a tape,
  // the current block is shown instead.
  if (!CurrentFileShowPicture(viewer.current_file, PictureSize::kFullScreen)) {
    TapeViewShowBlock(viewer.current_file, {.size = PictureSize::kFullScreen});
  }
  // The full-screen picture has covered the desk, so the next pass redraws all of it.
  viewer.ScreenLost = true;
}

KeyUse SnapshotKeys(Viewer& viewer, Key key) {
  CurrentFile& file = viewer.current_file;
  const KeywordSet keywords = OptionMachine(viewer.option_set);
  // The U, A and S views are not in this list, so the key help stays in place for them.
  LendMessageLine(viewer, key, "PVHY");
  switch (key) {
    case CharKey('P'): ListBasicProgram(file); break;
    case CharKey('V'): ListBasicVariables(file, keywords); break;
    case CharKey('H'): ShowMemoryDump(file, keywords); break;
    case CharKey('Y'): ShowSystemVariables(file, keywords); break;
    case CharKey('U'): ShowUdgs(file, keywords); break;
    case CharKey('A'): ShowCharacterTable(file); break;
    case CharKey('S'): CurrentFileShowPicture(file); break;
    // Zoom needs Ctrl here, whereas PictureKeys takes a plain Z as well. The help texts in
    // ViewerDesk make the same difference.
    case Ctrl('Z'): Zoom(viewer); break;
    default: return KeyUse::kUnused;
  }
  return KeyUse::kUsed;
}

KeyUse PictureKeys(Viewer& viewer, Key key) {
  switch (key) {
    case CharKey('S'): CurrentFileShowPicture(viewer.current_file); break;
    case CharKey('Z'):
    case Ctrl('Z'): Zoom(viewer); break;
    default: return KeyUse::kUnused;
  }
  return KeyUse::kUsed;
}

// These work in BLOCKS as they do in SCREEN.
KeyUse TapeKeys(CurrentFile& file, Key key) {
  switch (key) {
    case CharKey('S'): TapeViewShowBlock(file); break;
    case CharKey('N'): TapeViewShowBlock(file, {.next = true}); break;
    default:
      // Unlike INFOS, the blocks accept sideways commands too.
      const std::optional<ScrollCommand> command = ScrollCommandOf(key);
      if (!command) return KeyUse::kUnused;
      TapeViewMove(file, *command);
  }
  return KeyUse::kUsed;
}

KeyUse TextKeys(TextView& view, Key key) {
  switch (key) {
    case Key::kUp: TextViewLineUp(view); break;
    case Key::kDown: TextViewLineDown(view); break;
    case Key::kPageUp: TextViewPageUp(view); break;
    case Key::kPageDown: TextViewPageDown(view); break;
    case Key::kHome: TextViewHome(view); break;
    case Key::kEnd: TextViewEnd(view); break;
    case Key::kLeft: TextViewScrollLeft(view); break;
    case Key::kRight: TextViewScrollRight(view); break;
    default: return KeyUse::kUnused;
  }
  return KeyUse::kUsed;
}

KeyUse ScreenKeys(Viewer& viewer, Key key) {
  // The type is looked up for each key, so the same letter can act differently from one file to
  // the next: S shows the picture of a snapshot but the current block of a tape.
  switch (CurrentFileType(viewer.current_file)) {
    case FileType::kScreen: return PictureKeys(viewer, key);
    case FileType::kAscii: return TextKeys(viewer.text_view, key);
    case FileType::kTape:
      // The tape goes first and keeps S for its block. What it does not use, such as Z, falls
      // through to the picture keys.
      if (TapeKeys(viewer.current_file, key) == KeyUse::kUsed) return KeyUse::kUsed;
      return PictureKeys(viewer, key);
    default: return SnapshotKeys(viewer, key);
  }
}

// BLOCKS

KeyUse BlocksKeys(Viewer& viewer, Key key) {
  CurrentFile& file = viewer.current_file;
  // The three parameters are edited alike, through the shared input line and the catalogue's
  // evaluator, so a value may be typed as a formula.
  const auto edit = [&](BlockParameter parameter) {
    TapeViewEditParameter(file, parameter, viewer.input, viewer.catalogue.evaluator());
  };
  LendMessageLine(viewer, key, "PVH");
  switch (key) {
    case CharKey('P'): TapeViewListBasic(file, BasicPart::kProgram); break;
    case CharKey('V'): TapeViewListBasic(file, BasicPart::kVariables); break;
    case CharKey('H'): TapeViewDump(file, OptionMachine(viewer.option_set)); break;
    case Ctrl('D'): TapeViewSelectBlock(file, /*clear=*/false); break;
    // Differs from Ctrl+D in the clear flag alone.
    case Ctrl('R'): TapeViewSelectBlock(file, /*clear=*/true); break;
    case Ctrl('A'): edit(BlockParameter::kAdr); break;
    // Ctrl+S edits a parameter, while a plain S passes on to TapeKeys and shows the block.
    case Ctrl('S'): edit(BlockParameter::kSkp); break;
    case Ctrl('E'): edit(BlockParameter::kExp); break;
    default: return TapeKeys(file, key);
  }
  return KeyUse::kUsed;
}

// The program as a whole

KeyUse WindowKeys(Viewer& viewer, Key key) {
  switch (viewer.desk.ActiveWindow()) {
    case ViewerDesk::kFiles: return FilesKeys(viewer, key);
    case ViewerDesk::kInfos: return InfosKeys(viewer, key);
    case ViewerDesk::kDatabase: return DatabaseKeys(viewer, key);
    // BLOCKS and SCREEN get letters in upper case, so their handlers need one case label for each
    // letter. The other windows receive the key as it was typed.
    case ViewerDesk::kBlocks: return BlocksKeys(viewer, UpCaseAscii(key));
    case ViewerDesk::kScreen: return ScreenKeys(viewer, UpCaseAscii(key));
    default: return KeyUse::kUnused;
  }
}

void GlobalKeys(Viewer& viewer, Key key) {
  FilesList& files = *viewer.files;
  switch (key) {
    // Reloads the entry at the cursor from whichever window is active, and keeps that window if
    // the file allows it.
    case Alt('0'): OpenCurrentEntryInPlace(viewer); break;
    case Key::kAltF2: PrepareExit(viewer, files, ChainRequest::kCall); break;
    case Key::kAltF3: PrepareExit(viewer, files, ChainRequest::kMorindex); break;
    case Key::kAltF4: PrepareExit(viewer, files, ChainRequest::kMorthumb); break;
    case Key::kAltF10: PrepareExit(viewer, files, ChainRequest::kMorsetup); break;
    case Key::kAltF8:
      CalculatorWindow(viewer.catalogue.evaluator(), viewer.input, ViewerDesk::kScreen);
      break;
    case Key::kEsc: OfferReturnToDos(viewer, files); break;
    default:
      // The answer is ignored because no handler comes after this one.
      FollowMove(viewer, MoveByCursorDigit(files, key));
      // The |= keeps a change that was noted earlier in the pass, even if this key activates
      // nothing.
      viewer.WindowChanged |= viewer.desk.ActivateWindowByKey(key, viewer.Kind());
  }
}

}  // namespace

void HandleViewerKey(Viewer& viewer, Key key) {
  // GlobalKeys receives the key as typed, since the upper case was applied just to the copy given
  // to the window.
  if (WindowKeys(viewer, key) == KeyUse::kUnused) GlobalKeys(viewer, key);
}

}  // namespace mor
