#pragma once

#include <cstdint>
#include <string>

// A calendar value in the device's local time zone. Only the six calendar fields travel on the wire;
// the weekday (Monday 0) and the day of the year (0 for 1 January) are filled by SetTime_t.
class CGDateTime {
 public:
  short m_year = 0;
  short m_month = 0;
  short m_day = 0;
  short m_hour = 0;
  short m_minute = 0;
  short m_second = 0;
  short m_wday = 0;
  short m_yday = 0;

  // Seconds since the epoch now, from GameClock.
  static int64_t getCurrentTime();
  static CGDateTime getCurrentDatetime();
  // Now on the server's clock: local now shifted by the offset measured at login.
  static int64_t getCurrentServerTime();
  static CGDateTime getCurrentServerDatetime();
  // Server time minus local time, in seconds; the player model sets it from the login reply.
  static void SetServerTimeOffset(int64_t seconds);
  static int64_t GetServerTimeOffset();

  // Fills all eight fields from the local-time breakdown of t; a time the C library cannot break down
  // leaves the fields unchanged.
  void SetTime_t(int64_t t);
  // The six calendar fields read as local time, daylight saving time not in force; -1 when not representable.
  int64_t GetTime_t() const;
  int GetWeekHour() const;

  // "year-month-day-hour-minute-second" in decimal; the value is then normalised through GetTime_t.
  void SetTime_Str(const std::string& text);
  // "%d-%02d-%02d-%02d-%02d-%02d", e.g. "2014-03-07-09-05-00".
  std::string GetTime_Str() const;

  bool isEquel(const CGDateTime& other) const;
  static int64_t TimeSpan(const CGDateTime& a, const CGDateTime& b);
  static bool IsSameDay(const CGDateTime& a, const CGDateTime& b);
};
