#include "common/LocalTime.h"

#include <climits>
#include <limits>

namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// 0 for Sunday; 1970-01-01 was a Thursday.
int WeekdayOfDays(int64_t days) { return static_cast<int>(((days % 7) + 11) % 7); }

// The years whose every second, and a day either side for the zone's offset, lies in the range.
bool WholeYearInRange(int64_t year, LocalTime::Range range) {
  return (DaysFromCivil(year, 1, 1) - 1) * kSecondsPerDay >= range.first &&
         (DaysFromCivil(year + 1, 1, 1) + 1) * kSecondsPerDay - 1 <= range.last;
}

// A year of the range with the calendar of `year`, searched from the range's end nearest to it.
bool StandInYear(int64_t year, LocalTime::Range range, int64_t& standIn) {
  const int64_t middle = range.first / 2 + range.last / 2;
  const bool after = year > CivilFromDays(FloorDiv(middle, kSecondsPerDay)).year;
  const int64_t start = CivilFromDays(FloorDiv(after ? range.last : range.first, kSecondsPerDay)).year;
  const int weekday = WeekdayOfDays(DaysFromCivil(year, 1, 1));
  // The calendar repeats within 400 years.
  for (int64_t i = 0; i <= 400; ++i) {
    const int64_t candidate = after ? start - i : start + i;
    if (WholeYearInRange(candidate, range) && IsLeap(candidate) == IsLeap(year) &&
        WeekdayOfDays(DaysFromCivil(candidate, 1, 1)) == weekday) {
      standIn = candidate;
      return true;
    }
  }
  return false;
}

// Years whose seconds, and the days between them and any year of the range, fit 64 bits.
bool YearInReach(int64_t year) { return year >= INT_MIN + 1900LL && year <= INT_MAX; }

}  // namespace

LocalTime::Range LocalTime::LibraryRange() {
  return {static_cast<int64_t>(std::numeric_limits<time_t>::min()),
          static_cast<int64_t>(std::numeric_limits<time_t>::max())};
}

bool LocalTime::Breakdown(int64_t t, tm& out, Range range) {
  if (t >= range.first && t <= range.last) {
    time_t seconds = static_cast<time_t>(t);
    return localtime_r(&seconds, &out) != nullptr;
  }
  const int64_t year = CivilFromDays(FloorDiv(t, kSecondsPerDay)).year;
  int64_t standIn = 0;
  if (!YearInReach(year) || !StandInYear(year, range, standIn)) return false;
  const int64_t shiftDays = DaysFromCivil(year, 1, 1) - DaysFromCivil(standIn, 1, 1);
  time_t seconds = static_cast<time_t>(t - shiftDays * kSecondsPerDay);
  if (!localtime_r(&seconds, &out)) return false;
  // The local date may fall in the year before or after; its day of the year and weekday are counted again.
  const int64_t localYear = out.tm_year + 1900LL + (year - standIn);
  if (!YearInReach(localYear)) return false;
  const int64_t localDays = DaysFromCivil(localYear, out.tm_mon + 1, out.tm_mday);
  out.tm_year = static_cast<int>(localYear - 1900);
  out.tm_yday = static_cast<int>(localDays - DaysFromCivil(localYear, 1, 1));
  out.tm_wday = WeekdayOfDays(localDays);
  return true;
}

int64_t LocalTime::Compose(const tm& fields, Range range) {
  // The local date the fields name once months, days and seconds past their ends are carried.
  const int64_t year = fields.tm_year + 1900LL + FloorDiv(fields.tm_mon, 12);
  const int64_t month = fields.tm_mon - FloorDiv(fields.tm_mon, 12) * 12 + 1;
  const int64_t secondOfDay = fields.tm_hour * 3600LL + fields.tm_min * 60LL + fields.tm_sec;
  const int64_t days =
      DaysFromCivil(year, month, 1) + fields.tm_mday - 1 + FloorDiv(secondOfDay, kSecondsPerDay);
  const CivilDate date = CivilFromDays(days);
  if (WholeYearInRange(date.year, range)) {
    tm local = fields;
    return static_cast<int64_t>(mktime(&local));
  }
  int64_t standIn = 0;
  if (!YearInReach(date.year) || !StandInYear(date.year, range, standIn)) return -1;
  const int64_t rest = secondOfDay - FloorDiv(secondOfDay, kSecondsPerDay) * kSecondsPerDay;
  tm local{};
  local.tm_year = static_cast<int>(standIn - 1900);
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = static_cast<int>(rest / 3600);
  local.tm_min = static_cast<int>(rest / 60 % 60);
  local.tm_sec = static_cast<int>(rest % 60);
  local.tm_isdst = fields.tm_isdst;
  const time_t seconds = mktime(&local);
  if (seconds == static_cast<time_t>(-1)) return -1;
  return static_cast<int64_t>(seconds) +
         (DaysFromCivil(date.year, 1, 1) - DaysFromCivil(standIn, 1, 1)) * kSecondsPerDay;
}
