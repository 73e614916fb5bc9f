/*
 * Converts between host time, calendar fields and the packed DOS time stamp. LocalTime clamps a
 * host time to the years that PackTime can take, and UnpackTime reverses PackTime except for the
 * lost odd second.
 */
#include "platform/dos/dos_time.h"

#include <algorithm>

namespace mor {
namespace {

constexpr DateTime kEarliest{};
constexpr DateTime kLatest{2107, 12, 31, 23, 59, 59};
constexpr int kHostYearBase = 1900;

int BitField(PackedTime packed, int shift, int width) {
  return static_cast<int>(packed >> shift & ((1U << width) - 1));
}

}  // namespace

PackedTime PackTime(const DateTime& time) {
  const PackedTime date = (time.year - kEarliest.year) << 9 | time.month << 5 | time.day;
  // Fields are not masked, so one out of range would spill into its neighbour. 13:45:31 gives 13
  // << 11 | 45 << 5 | 15 = 54703, which unpacks as 13:45:30.
  return date << 16 | time.hour << 11 | time.minute << 5 | time.second / 2;
}

DateTime UnpackTime(PackedTime packed) {
  return {.year = kEarliest.year + BitField(packed, 25, 7),
          .month = BitField(packed, 21, 4),
          .day = BitField(packed, 16, 5),
          .hour = BitField(packed, 11, 5),
          .minute = BitField(packed, 5, 6),
          .second = 2 * BitField(packed, 0, 5)};
}

DateTime LocalTime(std::time_t time) {
  std::tm local{};
  // The call fails when the year does not fit an int, and the sign tells at which end.
  if (localtime_r(&time, &local) == nullptr) return time < 0 ? kEarliest : kLatest;
  if (local.tm_year < kEarliest.year - kHostYearBase) return kEarliest;
  if (local.tm_year > kLatest.year - kHostYearBase) return kLatest;
  return {.year = kHostYearBase + local.tm_year,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = std::min(local.tm_sec, kLatest.second)};  // DOS knows no leap second.
}

}  // namespace mor
