#pragma once

#include <cstdint>
#include <ctime>

// Local-time breakdown and composition of 64-bit seconds since the epoch through the C library, whatever the
// width of its time_t. Where time_t is 32 bits (32-bit ARM phones), a time outside its range (past January
// 2038, before December 1901) is converted in a year inside the range with the same calendar (leap year,
// weekday of 1 January) and moved back by the whole days between the two years; the zone's rules of that year
// stand in for the far one's.
class LocalTime {
 public:
  // The seconds the C library converts.
  struct Range {
    int64_t first;
    int64_t last;
  };
  static Range LibraryRange();

  // localtime_r of t; false when t cannot be broken down.
  static bool Breakdown(int64_t t, tm& out, Range range = LibraryRange());
  // mktime of the fields, normalised as mktime does; -1 when they cannot be represented.
  static int64_t Compose(const tm& fields, Range range = LibraryRange());
};
