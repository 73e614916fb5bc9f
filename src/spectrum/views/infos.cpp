/*
 * Builds, draws and scrolls the INFOS window of the open file and changes the settings shown in
 * it. InfosBuild needs an open file and starts the view afresh, with the block list for a tape.
 * Key handlers then change the cursor, the top line or the option set, and draw the window again
 * through InfosRefresh. The lines and the cursor live in `file.open`, so they vanish when the file
 * is closed.
 */
#include "spectrum/views/infos.h"

#include "framework/text/strings.h"
#include "spectrum/formats/tape_screens.h"
#include "spectrum/views/infos_text.h"

namespace mor {
namespace {

void ReadTapeBlocks(CurrentFile& file) {
  TapeBlockList& list = file.open->tape_blocks.emplace(TapeBlockList{
      .dos = file.dos,
      .desk = file.desk,
      .load_buffer = file.load_buffer,
      .option_set = file.option_set,
      .window = file.blocks_window,
      .visible = file.visible,
      .keyword_set = OptionMachine(file.option_set),
      .file_name = file.open->full_name,
  });
  OpenTapeBlockList(list, CurrentFileKind(file).tape_layout);
  // Comes after OpenTapeBlockList, since it works on the blocks of the opened list.
  if (file.config.tapefile_info.auto_expand_screens) AutoExpandScreens(list.blocks);
}

const InfosLine* LineAt(const InfosView& infos, int n) {
  // Lines count from 1, so `n` must be at least 1; a number past the last line gives null.
  return n <= std::ssize(infos.lines) ? &infos.lines[n - 1] : nullptr;
}

// A setting's value ends one column before the right edge.
std::string RowText(const InfosLine& line, const OptionSet& set, int width) {
  if (!line.setting) return line.text;
  const std::string value = InfosSettingValue(set, *line.setting);
  // In a window 32 wide, a label of 10 leaves 21 columns for the value, which then ends in column
  // 31.
  return line.text + RightAligned(value, width - 1 - LengthOf(line.text));
}

void InfosDrawLines(const CurrentFile& file, const InfosView& infos) {
  Desk& desk = file.desk;
  desk.SetCurrentWindow(file.infos_window);
  const CellRect area = desk.GetWindowExtent();
  for (int row = 1; row <= area.height; ++row) {
    const InfosLine* line = LineAt(infos, infos.cursor.top + row);
    // The row before may have been highlighted, so each row starts from the default colours.
    desk.ResetWindowColours();
    if (infos.cursor_shown && line && line->setting) {
      desk.SetWindowColours({.ink = Colour::kRed, .paper = Colour::kWhite});
    }
    if (infos.cursor_shown && row == infos.cursor.Row()) desk.SetWindowColours({.bright = true});
    // Rows past the last line are written empty, which wipes text left from before.
    desk.WindowWriteRow(row, line ? RowText(*line, file.option_set, area.width) : "");
  }
}

// True when the window has to be drawn again.
bool InfosScroll(InfosView& infos, ScrollCommand command, int height) {
  ListCursor& cursor = infos.cursor;
  if (command == ScrollCommand::kToggleCursor) {
    infos.cursor_shown = !infos.cursor_shown;
    // The cursor starts on the first visible line, so showing it does not scroll the window.
    cursor.current = cursor.top + 1;
    return true;
  }
  const ListSize size{static_cast<int>(infos.lines.size()), height};
  // With the cursor shown, commands move it, and the window follows as needed; without it, they
  // scroll the text directly.
  if (infos.cursor_shown) return cursor.Move(command, size) != ListChange::kNone;
  const int previous = cursor.top;
  cursor.top = ScrolledTop(previous, command, size);
  return cursor.top != previous;
}

}  // namespace

void InfosBuild(CurrentFile& file, bool build_text) {
  if (!file.open) return;
  file.open->infos = {.cursor_shown = file.infos_cursor};
  if (CurrentFileType(file) == FileType::kTape) ReadTapeBlocks(file);
  // Without the text the lines stay empty, but the blocks of a tape have been read all the same.
  if (build_text) {
    file.open->infos.lines = InfosLines(file, file.desk.GetWindowExtent(file.infos_window).width);
  }
}

void InfosRefresh(CurrentFile& file) {
  if (file.open && file.visible) {
    InfosDrawLines(file, file.open->infos);
  } else {
    DrawEmptyWindow(file.desk, file.infos_window);
  }
}

void InfosScrollKey(CurrentFile& file, ScrollCommand command) {
  const int height = file.desk.GetWindowExtent(file.infos_window).height;
  if (file.open && InfosScroll(file.open->infos, command, height)) InfosRefresh(file);
}

void InfosChangeSetting(CurrentFile& file, bool forward) {
  if (!file.open || !file.open->infos.cursor_shown) return;
  const InfosLine* line = LineAt(file.open->infos, file.open->infos.cursor.current);
  // Plain text lines have no setting to change, and the cursor may stand on one.
  if (!line || !line->setting) return;
  ChangeOption(file.option_set, *line->setting, forward);
  InfosRefresh(file);
}

void CurrentFileRedraw(CurrentFile& file) {
  if (!file.open || !file.visible) return;
  InfosRefresh(file);
  if (file.open->tape_blocks) RedrawTapeBlockList(*file.open->tape_blocks);
  // Only a text is drawn again here; the picture of a snapshot or screen file needs
  // CurrentFileShowPicture.
  if (CurrentFileType(file) == FileType::kAscii) TextViewDraw(file.text_view);
}

}  // namespace mor
