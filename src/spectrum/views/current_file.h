#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/desk/desk.h"
#include "framework/desk/list_cursor.h"
#include "framework/profile/config.h"
#include "spectrum/formats/file_entry.h"
#include "spectrum/formats/load_buffer.h"
#include "spectrum/formats/option_set.h"
#include "spectrum/formats/snapshot.h"
#include "spectrum/views/picture.h"
#include "spectrum/views/tape_block_list.h"
#include "spectrum/views/text_view.h"

// Further operations on the current file are in infos.h, tape_view.h and memory_views.h.

namespace mor {

struct InfosLine {
  std::string text;
  std::optional<Option> setting;  // Its value is looked up whenever the line is drawn.
};

struct InfosView {
  std::vector<InfosLine> lines;
  ListCursor cursor;
  bool cursor_shown = false;
};

// What exists only while a file is open.
struct OpenFile {
  std::shared_ptr<FileEntry> entry;  // Shared with the FILES list, which it may outlive.
  std::string full_name;
  std::optional<Snapshot> snapshot;
  std::optional<Picture> picture;

  // InfosBuild adds these.
  InfosView infos;
  std::optional<TapeBlockList> tape_blocks;
};

// The one file that a program has opened. Its owner fills in all members but the last.
struct CurrentFile {
  const Dos& dos;
  const ConfigValues& config;
  Desk& desk;
  LoadBuffer& load_buffer;
  OptionSet& option_set;
  TextView& text_view;
  int infos_window;
  int blocks_window;
  int screen_window;
  bool visible = true;        // Otherwise the three windows are left alone.
  bool infos_cursor = false;  // INFOS starts with its settings cursor on.

  std::optional<OpenFile> open;
};

// Closes the open file, resets the option set, and reads the entry's file from the current
// directory. False when its reader refuses it: no file is open then.
bool CurrentFileOpen(CurrentFile& file, std::shared_ptr<FileEntry> entry,
                     bool force_checksum = false);
void CurrentFileClose(CurrentFile& file);

// With no file open: null, and FileType::kNone.
FileEntry* CurrentFileEntry(const CurrentFile& file);
FileKind CurrentFileKind(const CurrentFile& file);
inline FileType CurrentFileType(const CurrentFile& file) { return CurrentFileKind(file).type; }
// Nothing unless a snapshot is open.
std::optional<SpectrumRam> SnapshotRamBase(const CurrentFile& file);

inline void CurrentFileSetVisible(CurrentFile& file, bool visible) { file.visible = visible; }
inline bool CurrentFileIsVisible(const CurrentFile& file) { return file.visible; }

// Shows the screen of a snapshot or screen file, or a text. False for all other files.
bool CurrentFileShowPicture(CurrentFile& file, PictureSize size = PictureSize::kWindow);
// The same at half size: a screen at the pixel `corner`, a text at a cell of the text view's
// window.
bool CurrentFileDrawThumbnail(CurrentFile& file, Cell cell, Point corner);
void ClearPictureWindow(CurrentFile& file);

// Draws a window's empty box, and its frame again if it is the active one.
void DrawEmptyWindow(Desk& desk, int window);

// The snapshot that makes an emulator load a tape with the file's settings: the text of %T.
std::string TapeLoaderSnapshot(const CurrentFile& file);

}  // namespace mor
