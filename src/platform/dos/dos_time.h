#pragma once

#include <cstdint>
#include <ctime>

namespace mor {

// A local date and time of day.
struct DateTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

// A time stamp as a directory entry holds it: the date in the high word, the time in the low one.
using PackedTime = std::uint32_t;

PackedTime PackTime(const DateTime& time);
DateTime UnpackTime(PackedTime packed);

// A host time as local time, clamped to the years 1980 to 2107 that a PackedTime can hold.
DateTime LocalTime(std::time_t time);

}  // namespace mor
