/*
 * Draws a page of directory entries as cells with a picture and a caption. Opening a file for its
 * picture is avoided where it can be: cell_cache_ notes which entry each cell shows, and after a
 * change of page a cell still on the screen is copied to its new place. Drawing stops for a
 * waiting key and goes on in a later call with the cells not yet redrawn. The browser's one
 * current file is used for each picture, so opening or zooming an entry must first open the file
 * under the cursor again.
 */
#include "apps/thumbnails/thumbnail_grid.h"

#include <algorithm>

#include "apps/thumbnails/icons.h"
#include "framework/memory/guarded.h"
#include "framework/text/strings.h"
#include "framework/text/word_wrap.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/tape_view.h"

namespace mor {
namespace {

constexpr int kCellWidth = 16;
constexpr int kPictureRows = 12;
// With the 12 rows of the picture a cell is 14 rows high.
constexpr int kCaptionRows = 2;
// The text is cut to this length before it is wrapped; the two lines of 16 show at most 32
// characters of it.
constexpr int kMaxCaption = 60;

// The "~" of a short name must not break the line.
constexpr WrapSettings kCaptionWrap{.LineBreakChar = '\xFF', .centre = true};

FolderKind FolderKindOf(const FileIdentity& directory) {
  // For a directory the size field holds no length but a mark that tells the parent and the drives
  // from the rest.
  if (directory.size == kParentDirectorySize) return FolderKind::kParent;
  return directory.size == kDriveSize ? FolderKind::kDrive : FolderKind::kSubdirectory;
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(Browser& browser, int window, NamesMode& names_mode)
    : FilesList({.dos = browser.application.dos,
                 .config = browser.application.config,
                 .desk = browser.desk,
                 .window = window,
                 .current_file = browser.current_file,
                 .cell_width = kCellWidth,
                 .cell_height = kPictureRows + kCaptionRows}),
      browser_(browser),
      names_mode_(names_mode) {
  FilesListDrawCursor(true);  // Drawing a page starts by removing it.
}

void ThumbnailGrid::FilesListDrawPage() {
  const Terminal& terminal = browser_.application.terminal;
  if (std::ranges::all_of(cell_cache_, &ThumbCellCache::redrawn) || terminal.KeyWaiting()) return;
  browser_.desk.DeskShowBusy();
  LookUpPage();

  // The cursor is an inversion of the screen, so it is taken off before cells are copied or
  // painted, and the second call puts it back even if a key has stopped the loop.
  FilesListDrawCursor(true);
  // In the direction of the last move, so that a cell is copied before it is drawn over.
  for (int step = 0; step < kCells && !terminal.KeyWaiting(); ++step) {
    // When TopIndex() goes from 1 to 6, cell 0 needs entry 6, which is still shown in cell 5;
    // going upwards, cell 0 copies it before cell 5 is painted. From 6 back to 1, cell 5 needs
    // what cell 0 shows, so the last cell goes first.
    const int cell = MovedForward() ? step : kCells - 1 - step;
    if (cell_cache_[cell].redrawn) continue;
    DrawGridCell(cell);
    // Noted cell by cell, so that after an interruption the index still names the entry whose
    // picture is really in the cell.
    cell_cache_[cell] = {.redrawn = true, .index = TopIndex() + cell};
  }
  FilesListDrawCursor(true);
}

void ThumbnailGrid::FilesListDrawCursor(bool /*active*/) {
  const CellRect cell = CellOf(CurrentIndex());
  const CellRect caption{cell.left, cell.top + kPictureRows, cell.width, kCaptionRows};
  // Both shapes are inverted, so a second call at the same entry removes them again.
  browser_.desk.XorWindowCursor(setup().window, cell, CursorShape::kOutline);
  browser_.desk.XorWindowCursor(setup().window, caption, CursorShape::kFilled);
}

void ThumbnailGrid::ThumbCacheClear(bool all) {
  // Entries count from 1, so index 0 matches none and rules out copying. Otherwise the index stays
  // and the cell is merely due for redrawing.
  for (ThumbCellCache& cell : cell_cache_) cell = {.index = all ? 0 : cell.index};
}

void ThumbnailGrid::ThumbToggleNames() {
  const bool program_names = names_mode_ == NamesMode::kProgramNames;
  names_mode_ = program_names ? NamesMode::kFileNames : NamesMode::kProgramNames;
  // A copied cell brings its old caption along, so after a change of names every cell must be
  // drawn from its entry.
  ThumbCacheClear(/*all=*/true);
}

bool ThumbnailGrid::ThumbOpenCurrent() {
  if (FilesListCurrentIsFile()) {
    OpenCursorFile();
    return true;
  }
  FollowOpenedEntry(browser_, FilesListOpenCurrent(browser_.database(), browser_.option_set));
  return false;
}

bool ThumbnailGrid::ThumbZoom() {
  if (!FilesListCurrentIsFile()) return false;
  // Drawing the page has left another file open, so the one under the cursor is opened first,
  // while the current file still has its usual visibility.
  OpenCursorFile();
  CurrentFile& file = browser_.current_file;
  const bool visible = CurrentFileIsVisible(file);
  CurrentFileSetVisible(file, true);
  // The tape block is tried only when the file has no picture of its own to show.
  const bool shown = CurrentFileShowPicture(file, PictureSize::kFullScreen) ||
                     TapeViewShowBlock(file, {.size = PictureSize::kFullScreen});
  CurrentFileSetVisible(file, visible);
  return shown;
}

Point ThumbnailGrid::WindowCellToPixel(const CellRect& inside) const {
  return CornerOf(browser_.desk.GetWindowExtent(setup().window).At({inside.left, inside.top}));
}

std::optional<int> ThumbnailGrid::ThumbCacheFind(int index) const {
  for (int cell = 0; cell < kCells; ++cell) {
    // A cell already redrawn holds an entry of the new page at its own place; only the others
    // still show the old page and can be a source.
    if (!cell_cache_[cell].redrawn && cell_cache_[cell].index == index) return cell;
  }
  return std::nullopt;
}

bool ThumbnailGrid::ThumbCopyCell(int from, int to) {
  Graphics& graphics = browser_.application.terminal.graphics;
  const CellRect area = CellArea(from);
  const Point corner = WindowCellToPixel(area);
  const Rect pixels{corner.x, corner.y, corner.x + area.width * kCellSize - 1,
                    corner.y + area.height * kCellSize - 1};
  // Gives false when there is no memory for the image; DrawGridCell then draws the picture from
  // the file instead.
  return TryAllocating(
      [&] { graphics.PutImage(WindowCellToPixel(CellArea(to)), graphics.GetImage(pixels)); });
}

void ThumbnailGrid::LookUpPage() {
  // TopIndex() counts from 1 and the span from 0. With 23 entries and TopIndex() at 21, just 3 are
  // left, and the minimum keeps the range within them.
  const auto from_top = std::span(Entries()).subspan(TopIndex() - 1);
  LookUpFileEntries(browser_.database(),
                    from_top.first(std::min<std::size_t>(from_top.size(), kCells)));
}

void ThumbnailGrid::DrawGridCell(int cell) {
  Graphics& graphics = browser_.application.terminal.graphics;
  const CellRect area = CellArea(cell);
  const std::shared_ptr<FileEntry> entry = Entry(TopIndex() + cell);
  // Past the end of the list the cell is still painted, so that nothing of an earlier page
  // remains.
  if (entry == nullptr) {
    DrawEmptyCell(graphics, WindowCellToPixel(area));
    ThumbDrawCaption(area, "", {});
  } else if (!IsFile(*entry)) {
    DrawDirectoryIcon(graphics, WindowCellToPixel(area), FolderKindOf(entry->identity));
    ThumbDrawCaption(area, '[' + entry->identity.name + ']', {.ink = Colour::kRed});
  } else if (const auto from = ThumbCacheFind(TopIndex() + cell);
             !from || !ThumbCopyCell(*from, cell)) {
    // Reached when no cell shows this entry or the copy failed; a successful copy needs neither a
    // picture nor a caption.
    const std::string program_name = DrawFilePicture(entry, area);
    // A program that the catalogue has no name for falls back on its file name.
    const bool named = names_mode_ == NamesMode::kProgramNames && !program_name.empty();
    ThumbDrawCaption(area, named ? program_name : entry->identity.name, {});
  }
}

// Draws the best picture that there is, and gives the catalogue's name for the program.
std::string ThumbnailGrid::DrawFilePicture(const std::shared_ptr<FileEntry>& entry,
                                           const CellRect& area) {
  CurrentFile& file = browser_.current_file;
  const Point corner = WindowCellToPixel(area);
  const FileDatabaseInfo info = OpenFile(entry, corner);

  browser_.desk.SetCurrentWindow(setup().window);
  browser_.desk.ResetWindowColours();
  browser_.desk.SetWindowColours({.bright = true});  // For a text.
  // The first source that succeeds ends the search: the picture shown while the file was opened,
  // then the tape view, then the file's own thumbnail. The icon is left for files where all three
  // fail.
  const bool drawn = info.picture_shown || TapeViewOpen(file, {.thumbnail_at = corner}) ||
                     CurrentFileDrawThumbnail(file, {area.left, area.top}, corner);
  if (!drawn) DrawFileIcon(browser_.application.terminal.graphics, corner);
  return info.prog_name;
}

void ThumbnailGrid::ThumbDrawCaption(const CellRect& area, std::string_view text,
                                     const ColourChange& colours) {
  Desk& desk = browser_.desk;
  desk.SetCurrentWindow(setup().window);
  desk.ResetWindowColours();
  desk.SetWindowColours(colours);
  // Lines count from 1, so they land 12 and 13 rows below the top of the cell.
  for (int line = 1; line <= kCaptionRows; ++line) {
    desk.WindowWriteAt(
        {area.left, area.top + kPictureRows + line - 1},
        WrapCaptionLine(LeftPart(text, kMaxCaption), kCellWidth, line, kCaptionWrap));
  }
  // Keeps the red of a directory name out of what is written to the window next.
  desk.ResetWindowColours();
}

FileDatabaseInfo ThumbnailGrid::OpenFile(const std::shared_ptr<FileEntry>& entry,
                                         std::optional<Point> thumbnail) {
  CurrentFile& file = browser_.current_file;
  // The file must be opened first, since the database is asked about the entry of the current file
  // and the infos are built from it.
  CurrentFileOpen(file, entry);
  FileDatabaseInfo info = ShowFileDatabaseInfo(browser_.database(), CurrentFileEntry(file),
                                               browser_.option_set, thumbnail);
  InfosBuild(file, /*build_text=*/false);
  return info;
}

void ThumbnailGrid::OpenCursorFile() {
  // Without a point for a thumbnail nothing is meant for a cell. Both callers have checked that
  // the entry is a file.
  OpenFile(Entry(CurrentIndex()), std::nullopt);
  TapeViewOpen(browser_.current_file, {.show = false});
}

}  // namespace mor
