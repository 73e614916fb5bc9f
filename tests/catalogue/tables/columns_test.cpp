/*
 * Checks the column widths of the database window and the text shown in its cells. A negative
 * width marks a hidden column and keeps the size for its return. The width functions change the
 * array in place and return whether they changed anything, while the cell tests format one record
 * column by column.
 */
#include "catalogue/tables/columns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/tables/database_cell.h"
#include "support/builders/catalogue_builder.h"

namespace mor {
namespace {

using enum DatabaseColumn;

// The first columns as given, and the others hidden.
ColumnWidths Widths(const std::vector<std::int16_t>& first) {
  ColumnWidths widths;
  widths.fill(-1);
  std::ranges::copy(first, widths.begin());
  return widths;
}

// A full line is 255 characters, counting one between neighbouring columns: 12+90+75+75 and three
// gaps. Widening must then take a character from another column.
TEST(Columns, WideningAFullLineTakesFromTheWidestOther) {
  struct Case {
    std::vector<std::int16_t> before;
    DatabaseColumn column;
    std::vector<std::int16_t> after;
  };
  for (const Case& test : std::vector<Case>{
           {{10, 20}, kFile, {10, 21}},
           {{10, 100}, kFile, {10, 100}},                  // As wide as the window.
           {{12, 90, 75, 75}, kFile, {12, 91, 74, 75}},    // The first of two equals gives way.
           {{90, 12, 75, 75}, kNo, {90, 12, 75, 75}},      // The first column takes from itself.
           {{-99, 73, 90, 90}, kFile, {-99, 74, 89, 90}},  // Hidden ones take no room.
       }) {
    ColumnWidths widths = Widths(test.before);
    EXPECT_EQ(ColumnsWiden(widths, test.column, 100), test.before != test.after);
    EXPECT_EQ(widths, Widths(test.after));
  }
}

TEST(Columns, OneColumnAlwaysStaysAndAllFitALine) {
  EXPECT_EQ(ColumnLineLength(kDefaultColumnWidths), 190);

  // The last visible column can be neither hidden nor made narrower than 1.
  ColumnWidths widths = Widths({1, -200, 200});
  EXPECT_EQ(NextVisibleColumn(widths, kNo), kProgname);
  EXPECT_EQ(PrevVisibleColumn(widths, kProgname), kNo);
  EXPECT_TRUE(ColumnsHide(widths, kProgname));
  EXPECT_FALSE(ColumnsHide(widths, kNo));
  EXPECT_FALSE(ColumnsNarrow(widths, kNo));

  // The two columns of 200 shrink evenly to 111, since 1+111+111+15 and 17 gaps make 255. A second
  // call finds nothing hidden and returns false.
  EXPECT_TRUE(ColumnsShowAll(widths));
  EXPECT_EQ(widths, Widths({1, 111, 111, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_FALSE(ColumnsShowAll(widths));
}

std::string Cell(DatabaseColumn column, const DatabaseRecord& record, int width = 6) {
  return FormatDatabaseCell({column, width, 12, record, "C:\\ZX\\A"}, {});
}

// Numbers are padded on the left to the width of 6, but longer texts come back uncut. Only the
// last column shortens the path to fit.
TEST(DatabaseCell, ShowsEachColumnInItsOwnWay) {
  const DatabaseRecord record{
      .identity = SampleIdentity(1), .remark = "Fine", .settings{1}, .year = 1984};
  std::vector<std::string> cells;
  for (const DatabaseColumn column : VisibleColumns(kDefaultColumnWidths)) {
    cells.push_back(Cell(column, record));
  }
  const std::string link = "C:\\ZX\\A";
  EXPECT_THAT(cells, testing::ElementsAreArray<std::string>(
                         {"    12", "GAME1.Z80", link, link, "Fine", link, link, "  1984", link,
                          "Z80", "   128", link, " 40001", "09:05", "07-21-94", "9e37123456abcd",
                          link, "...\\A"}));

  // A year of zero leaves the cell empty, and a record without settings shows 48 instead of 128.
  EXPECT_EQ(Cell(kYear, {SampleIdentity(1)}), "");
  EXPECT_EQ(Cell(kMem, {SampleIdentity(1)}, 3), " 48");
  EXPECT_EQ(Cell(kNo, {}), "    12");
  EXPECT_EQ(Cell(kAuthor, {}), "------");
}

TEST(DatabaseCell, NamesTheEmulatorOfEachKind) {
  std::string names;
  // The bar after each name makes kinds without one visible as empty places. The top bit matters:
  // 5 is Z80 TAPE, but 0x85 is WARAJEVO TAPE.
  for (const int kind : {0, 1, 2, 3, 4, 5, 0x85, 6, 7, 8, 0x89, 10, 0x7F}) {
    names += Cell(kEmulator, {{.kind = DecodeKindByte(kind), .name = "A"}}) + '|';
  }
  EXPECT_EQ(
      names,
      "|Z80|SPECTRUM|JPP|SCREEN$|Z80 TAPE|WARAJEVO TAPE|User file|ASCII file|SPECEMU|VGASPEC|||");
}

}  // namespace
}  // namespace mor
