/*
 * Checks the bytes that hold the active window and the column widths, and which contents are
 * refused when they are read back.
 */
#include "apps/common/viewer_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(ViewerLog, IsTheWindowAndThenSignedWidths) {
  ViewerLog log{.active_window = 7};
  log.widths[DatabaseColumn::kNo] = -255;
  const Bytes bytes = EncodeViewerLog(log);
  ASSERT_EQ(bytes.size(), 37U);
  // A width takes two bytes, the low one first: -255 is 0xFF01, hence 01 FF.
  EXPECT_THAT(Bytes(bytes.begin(), bytes.begin() + 5), testing::ElementsAre(7, 0x01, 0xFF, 12, 0));

  const ViewerLog read = DecodeViewerLog(bytes, 7).value();
  EXPECT_EQ(read.active_window, 7);
  EXPECT_EQ(read.widths, log.widths);
}

TEST(ViewerLog, ADamagedOneIsRefused) {
  EXPECT_FALSE(DecodeViewerLog({}, 7));
  for (const int window : {0, 8}) EXPECT_FALSE(DecodeViewerLog(EncodeViewerLog({window}), 7));
  for (const int width : {0, 256, -256, -32768}) {
    ViewerLog log;
    log.widths.back() = width;
    EXPECT_FALSE(DecodeViewerLog(EncodeViewerLog(log), 7)) << width;
  }
  // Negative widths mark hidden columns, so a log with nothing but those would leave no column to
  // see.
  ViewerLog all_hidden;
  all_hidden.widths.fill(-5);
  EXPECT_FALSE(DecodeViewerLog(EncodeViewerLog(all_hidden), 7));
}

}  // namespace
}  // namespace mor
