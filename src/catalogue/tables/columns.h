#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/profile/config.h"

namespace mor {

enum class DatabaseColumn {
  kNo,
  kFile,
  kProgname,
  kProgtype,
  kRemark,
  kProducer,
  kAuthor,
  kYear,
  kLanguage,
  kEmulator,
  kMem,
  kSpecial,
  kSize,
  kTime,
  kDate,
  kChecksum,
  kScreen,
  kDirectory,
};
inline constexpr std::size_t kDatabaseColumnCount = 18;

inline constexpr std::string_view kDatabaseColumnNames =
    "No|File|Progname|Progtype|Remark|Producer|Author|Year|Language|Emulator|Mem|Special|Size|Time|"
    "Date|Checksum|Screen|Directory";

// Nothing for a column that shows no link.
std::optional<LinkKind> LinkKindOf(DatabaseColumn column);

// A negative width hides its column. No width is 0, and at least one column is visible.
using ColumnWidths = EnumArray<DatabaseColumn, std::int16_t, kDatabaseColumnCount>;

inline constexpr ColumnWidths kDefaultColumnWidths{
    {3, 12, 15, 10, 20, 10, 10, 4, 10, 10, 3, 5, 6, 5, 10, 10, 10, 20}};
inline constexpr int kMaxColumnLine = 255;

// Whether widths from outside keep the rules, each fitting a line. Their sum may need fitting.
bool AreColumnWidthsSound(const ColumnWidths& widths);

std::vector<DatabaseColumn> VisibleColumns(const ColumnWidths& widths);
DatabaseColumn FirstVisibleColumn(const ColumnWidths& widths);
DatabaseColumn LastVisibleColumn(const ColumnWidths& widths);
// These two give the column itself when there is none beyond it.
DatabaseColumn PrevVisibleColumn(const ColumnWidths& widths, DatabaseColumn column);
DatabaseColumn NextVisibleColumn(const ColumnWidths& widths, DatabaseColumn column);

// The visible columns, with a separator between neighbours.
int ColumnLineLength(const ColumnWidths& widths);
// The length of the line in front of a column's text.
int ColumnStart(const ColumnWidths& widths, DatabaseColumn column);

// Of equally wide columns it takes the first. The first visible column cannot be spared.
void ShrinkWidestColumn(ColumnWidths& widths, std::optional<DatabaseColumn> spared = {});

// These keep the line within kMaxColumnLine, and tell whether they changed anything.
bool FitColumnLayout(ColumnWidths& widths);
bool ColumnsWiden(ColumnWidths& widths, DatabaseColumn column, int max_width);
bool ColumnsNarrow(ColumnWidths& widths, DatabaseColumn column);
bool ColumnsHide(ColumnWidths& widths, DatabaseColumn column);
bool ColumnsShowAll(ColumnWidths& widths);

}  // namespace mor
