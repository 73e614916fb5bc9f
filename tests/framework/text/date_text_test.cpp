#include "framework/text/date_text.h"

#include <gtest/gtest.h>

namespace mor {
namespace {

TEST(DateText, FillsInTheFirstOccurrenceOfEachCode) {
  const struct {
    const char *format, *date, *time;
  } cases[] = {
      {"MM-DD-YY", "03-25-06", "07-DD-YY"}, {"DD.MM.YYYY", "25.03.2006", "DD.07.YYYY"},
      {"HH:MM:SS", "HH:03:SS", "09:07:30"}, {"YYY", "06Y", "YYY"},
      {"YY/YYYY", "YY/2006", "YY/YYYY"},    {"mm MMMM", "mm 03MM", "mm 07MM"},
  };
  for (const auto& [format, date, time] : cases) {
    EXPECT_EQ(FormatDate(format, 25, 3, 2006), date);
    EXPECT_EQ(FormatTime(format, 9, 7, 30), time);
  }
}

}  // namespace
}  // namespace mor
