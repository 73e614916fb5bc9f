/*
 * Opens, shows and closes the program's one current file. CurrentFileOpen closes the previous
 * file, lets Read load the new one by its type into the shared load buffer or the text view, and
 * stores the resulting OpenFile last. The other functions work from `file.open`: an empty one
 * means that no file is open, and its optional picture and snapshot tell what can be shown.
 */
#include "spectrum/views/current_file.h"

#include <utility>

#include "framework/desk/key_wait.h"
#include "framework/files/file_names.h"
#include "framework/zx/screen_drawing.h"

namespace mor {
namespace {

// In cells.
constexpr int kThumbnailWidth = kSpectrumColumns / 2;
constexpr int kThumbnailHeight = kSpectrumRows / 2;

// Nothing when the file's reader refuses it.
std::optional<OpenFile> Read(CurrentFile& file, const FileIdentity& identity) {
  switch (identity.kind.type) {
    // Nothing is loaded for these two, so they are not refused here. InfosBuild reads the blocks
    // of a tape later.
    case FileType::kTape:
    case FileType::kUser: return OpenFile{};

    case FileType::kScreen: {
      if (ReadScrFile(file.dos, identity.name, file.load_buffer) != ScrResult::kRead) break;
      return OpenFile{.picture =
                          Picture{std::span(file.load_buffer.file_area).first<kScreenSize>()}};
    }
    case FileType::kAscii: {
      const auto text = TextViewLoadFile(file.dos, identity.name, file.text_view.buffer);
      if (!text) break;
      TextViewSetText(file.text_view, *text);
      return OpenFile{};
    }
    // The remaining types are all tried as snapshots, and the snapshot reader has the last word.
    default: {
      const auto snapshot =
          ReadSnapshot(file.dos, identity.kind.type, identity.name, file.load_buffer);
      if (!snapshot) break;
      return OpenFile{.snapshot = snapshot,
                      .picture = Picture{snapshot->ram.first<kScreenSize>(), snapshot->border}};
    }
  }
  return std::nullopt;
}

void ClearTextWindow(Desk& desk, int window) {
  desk.SetCurrentWindow(window);
  desk.ClearWindow();
}

}  // namespace

bool CurrentFileOpen(CurrentFile& file, std::shared_ptr<FileEntry> entry, bool force_checksum) {
  CurrentFileClose(file);
  // Needed besides the reset in CurrentFileClose, which returns early when no file was open. If
  // reading then fails, the old file is closed and the options are already at their defaults.
  file.option_set = {};

  std::optional<OpenFile> open = Read(file, entry->identity);
  if (!open) return false;
  FileEntryChecksum(*entry, file.dos, force_checksum);
  if (entry->identity.kind.type == FileType::kZ80) {
    // Must follow both the reset of the options, which would undo it, and Read, after which the
    // load buffer holds this file's header.
    SetMachineFromHardware(file.option_set, file.load_buffer.z80_header.hardware);
  }
  open->full_name = FullFileName(file.dos, entry->identity.name);
  // Moved only now, since the lines above still use `entry`.
  open->entry = std::move(entry);
  file.open.emplace(std::move(*open));
  return true;
}

void CurrentFileClose(CurrentFile& file) {
  if (!file.open) return;
  file.open.reset();
  // With no file open this is not reached: the options and the windows stay as they are.
  file.option_set = {};
  if (!file.visible) return;
  ClearTextWindow(file.desk, file.blocks_window);
  ClearPictureWindow(file);
  ClearTextWindow(file.desk, file.infos_window);
}

FileEntry* CurrentFileEntry(const CurrentFile& file) {
  return file.open ? file.open->entry.get() : nullptr;
}

FileKind CurrentFileKind(const CurrentFile& file) {
  return file.open ? file.open->entry->identity.kind : FileKind{};
}

std::optional<SpectrumRam> SnapshotRamBase(const CurrentFile& file) {
  if (!file.open || !file.open->snapshot) return std::nullopt;
  return file.open->snapshot->ram;
}

bool CurrentFileShowPicture(CurrentFile& file, PictureSize size) {
  if (!file.open || !file.visible) {
    // Clears only when no file is open, since ClearPictureWindow itself does nothing while the
    // windows are invisible. A full-screen request leaves the window alone.
    if (size == PictureSize::kWindow) ClearPictureWindow(file);
    return false;
  }
  if (file.open->picture) {
    ShowPicture(file.desk, file.screen_window, *file.open->picture, size);
    return true;
  }
  if (CurrentFileType(file) != FileType::kAscii) return false;
  TextViewDraw(file.text_view);
  if (size == PictureSize::kFullScreen) WaitForAnyKey(file.desk.terminal());
  return true;
}

bool CurrentFileDrawThumbnail(CurrentFile& file, Cell cell, Point corner) {
  // Unlike CurrentFileShowPicture, this does not depend on `visible`.
  if (file.open && file.open->picture) {
    DrawScreenScaled(file.desk.terminal().graphics, file.open->picture->screen, corner);
    return true;
  }
  if (CurrentFileType(file) != FileType::kAscii) return false;
  TextViewDrawLines(file.text_view, {cell.column, cell.row, kThumbnailWidth, kThumbnailHeight});
  return true;
}

void ClearPictureWindow(CurrentFile& file) {
  if (!file.visible) return;
  DrawEmptyWindow(file.desk, file.screen_window);
  file.desk.ClearWindowFlashCells(file.screen_window);
}

void DrawEmptyWindow(Desk& desk, int window) {
  desk.DrawWindowBox(window);
  if (desk.ActiveWindow() == window) desk.HighlightWindowFrame(window);
}

std::string TapeLoaderSnapshot(const CurrentFile& file) {
  const ConfigValues::TapefileInfo& loaders = file.config.tapefile_info;
  const bool is_128k = OptionMachine(file.option_set) == KeywordSet::k128;
  // First block 0 selects the program loader and any other number the bytes loader: block 3 on a
  // 128k machine gives bytes_128k.
  if (GetOption(file.option_set, Option::kFirstBlock) == 0) {
    return is_128k ? loaders.program_128k : loaders.program_48k;
  }
  return is_128k ? loaders.bytes_128k : loaders.bytes_48k;
}

}  // namespace mor
