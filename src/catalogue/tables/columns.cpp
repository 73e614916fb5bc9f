/*
 * Keeps the layout of a table line in one array of widths, whose signs tell which columns are
 * shown. Most functions work on the list from VisibleColumns, which is in the order of the enum
 * and so can be searched by halving. Those that may lengthen the line measure it afterwards and
 * take characters from the widest column. At least one column must be visible before the first,
 * the last or the line length is asked for.
 */
#include "catalogue/tables/columns.h"

#include <algorithm>
#include <cstdlib>

namespace mor {

std::optional<LinkKind> LinkKindOf(DatabaseColumn column) {
  switch (column) {
    case DatabaseColumn::kProgname: return LinkKind::kProgs;
    case DatabaseColumn::kProgtype: return LinkKind::kProgtypes;
    case DatabaseColumn::kProducer: return LinkKind::kProducers;
    case DatabaseColumn::kAuthor: return LinkKind::kAuthors;
    case DatabaseColumn::kLanguage: return LinkKind::kLanguages;
    case DatabaseColumn::kSpecial: return LinkKind::kSpecial;
    case DatabaseColumn::kScreen: return LinkKind::kPictures;
    case DatabaseColumn::kDirectory: return LinkKind::kDirectories;
    default: return std::nullopt;
  }
}

bool AreColumnWidthsSound(const ColumnWidths& widths) {
  // Zero is refused because hiding works by changing the sign, which a zero does not have.
  const auto fits = [](int width) { return width != 0 && std::abs(width) <= kMaxColumnLine; };
  return std::ranges::all_of(widths, fits) && !VisibleColumns(widths).empty();
}

std::vector<DatabaseColumn> VisibleColumns(const ColumnWidths& widths) {
  std::vector<DatabaseColumn> visible;
  for (std::size_t index = 0; index < widths.size(); ++index) {
    if (widths.at(index) > 0) visible.push_back(static_cast<DatabaseColumn>(index));
  }
  return visible;
}

DatabaseColumn FirstVisibleColumn(const ColumnWidths& widths) {
  return VisibleColumns(widths).front();
}

DatabaseColumn LastVisibleColumn(const ColumnWidths& widths) {
  return VisibleColumns(widths).back();
}

DatabaseColumn PrevVisibleColumn(const ColumnWidths& widths, DatabaseColumn column) {
  const std::vector<DatabaseColumn> visible = VisibleColumns(widths);
  // This finds the column itself or, if it is hidden, the next visible one; the place before is
  // the left neighbour in both cases.
  const auto place = std::ranges::lower_bound(visible, column);
  return place == visible.begin() ? column : place[-1];
}

DatabaseColumn NextVisibleColumn(const ColumnWidths& widths, DatabaseColumn column) {
  const std::vector<DatabaseColumn> visible = VisibleColumns(widths);
  const auto next = std::ranges::upper_bound(visible, column);
  return next == visible.end() ? column : *next;
}

int ColumnLineLength(const ColumnWidths& widths) {
  const DatabaseColumn last = LastVisibleColumn(widths);
  // ColumnStart already counts a separator behind each column before the last. With only widths 3
  // and 12 visible, the last starts at 4 and the line is 16 long.
  return ColumnStart(widths, last) + widths[last];
}

int ColumnStart(const ColumnWidths& widths, DatabaseColumn column) {
  int start = 0;
  for (const DatabaseColumn visible : VisibleColumns(widths)) {
    if (visible < column) start += widths[visible] + 1;
  }
  return start;
}

void ShrinkWidestColumn(ColumnWidths& widths, std::optional<DatabaseColumn> spared) {
  // The search starts here even when this column is spared, so it is narrowed unless another one
  // is wider.
  DatabaseColumn widest = FirstVisibleColumn(widths);
  for (const DatabaseColumn column : VisibleColumns(widths)) {
    if (column != spared && widths[column] > widths[widest]) widest = column;
  }
  ColumnsNarrow(widths, widest);
}

// The loop ends because 18 columns of width 1 with 17 separators take only 35 characters, so a
// line that is too long has a column left to narrow.
bool FitColumnLayout(ColumnWidths& widths) {
  const ColumnWidths before = widths;
  while (ColumnLineLength(widths) > kMaxColumnLine) ShrinkWidestColumn(widths);
  return widths != before;
}

bool ColumnsWiden(ColumnWidths& widths, DatabaseColumn column, int max_width) {
  if (widths[column] >= max_width) return false;
  const ColumnWidths before = widths;
  ++widths[column];
  // A line that fitted before is now at most one character too long, so one step is enough. If
  // that step takes the character back from the same column, the comparison below reports no
  // change.
  if (ColumnLineLength(widths) > kMaxColumnLine) ShrinkWidestColumn(widths, column);
  return widths != before;
}

bool ColumnsNarrow(ColumnWidths& widths, DatabaseColumn column) {
  // A hidden column has a negative width and is refused here too.
  if (widths[column] <= 1) return false;
  --widths[column];
  return true;
}

bool ColumnsHide(ColumnWidths& widths, DatabaseColumn column) {
  if (VisibleColumns(widths).size() < 2) return false;
  widths[column] = -widths[column];
  return true;
}

bool ColumnsShowAll(ColumnWidths& widths) {
  const ColumnWidths before = widths;
  for (std::int16_t& width : widths) width = std::abs(width);
  // Columns that were hidden took no part in the line length until now, so the line may have
  // become too long.
  FitColumnLayout(widths);
  return widths != before;
}

}  // namespace mor
