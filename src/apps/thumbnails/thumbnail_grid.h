#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "apps/common/browser.h"
#include "catalogue/windows/database_files.h"
#include "catalogue/windows/files_list.h"

namespace mor {

enum class NamesMode { kFileNames, kProgramNames };

// A FILES list whose page is five columns of four small pictures, each with a caption of two rows.
// It draws only the cells that are missing, gives way to a waiting key, and copies what has merely
// moved.
class ThumbnailGrid final : public FilesList {
 public:
  ThumbnailGrid(Browser& browser, int window, NamesMode& names_mode);

  void FilesListDrawPage() override;
  void FilesListDrawCursor(bool active) override;

  // Has the next page drawn anew. With `all`, nothing on the screen may be copied for it.
  void ThumbCacheClear(bool all);
  void ThumbToggleNames();

  // Opens the cursor's file and gives true, or enters its directory.
  bool ThumbOpenCurrent();
  // Shows the cursor's file on the whole screen until a key. False when there is nothing to show.
  bool ThumbZoom();

 private:
  static constexpr int kCells = 20;

  struct ThumbCellCache {
    bool redrawn = false;  // For the present page.
    int index = 0;         // The entry that the cell's pixels show; 0 for none.
  };

  // Cells count from 0, down each column.
  CellRect CellArea(int cell) const { return CellOf(TopIndex() + cell); }
  Point WindowCellToPixel(const CellRect& inside) const;
  std::optional<int> ThumbCacheFind(int index) const;
  bool ThumbCopyCell(int from, int to);

  void LookUpPage();
  void DrawGridCell(int cell);
  std::string DrawFilePicture(const std::shared_ptr<FileEntry>& entry, const CellRect& area);
  void ThumbDrawCaption(const CellRect& area, std::string_view text, const ColourChange& colours);
  FileDatabaseInfo OpenFile(const std::shared_ptr<FileEntry>& entry,
                            std::optional<Point> thumbnail);
  void OpenCursorFile();

  Browser& browser_;
  NamesMode& names_mode_;
  std::array<ThumbCellCache, kCells> cell_cache_{};
};

}  // namespace mor
