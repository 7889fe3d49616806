/*
 * Converts between epoch seconds and local calendar fields, and keeps a server clock as a shift of
 * the local one. Times start at GameClock, gain the process-wide offset when server time is
 * wanted, and become fields in SetTime_t. Text goes the same way: it is parsed into fields, turned
 * into seconds and broken down again.
 */
#include "common/CGDateTime.h"

#include <atomic>
#include <cstdio>
#include <ctime>

#include "common/GameClock.h"
#include "common/LocalTime.h"

namespace {
// Zero until SetServerTimeOffset is called, so server time equals local time until then.
std::atomic<int64_t> g_serverTimeOffset{0};
}

int64_t CGDateTime::getCurrentTime() { return static_cast<int64_t>(GameClock::nowSeconds()); }

CGDateTime CGDateTime::getCurrentDatetime() {
  CGDateTime now;
  now.SetTime_t(getCurrentTime());
  return now;
}

int64_t CGDateTime::getCurrentServerTime() { return getCurrentTime() + g_serverTimeOffset.load(); }

CGDateTime CGDateTime::getCurrentServerDatetime() {
  CGDateTime now;
  now.SetTime_t(getCurrentServerTime());
  return now;
}

void CGDateTime::SetServerTimeOffset(int64_t seconds) { g_serverTimeOffset.store(seconds); }

int64_t CGDateTime::GetServerTimeOffset() { return g_serverTimeOffset.load(); }

void CGDateTime::SetTime_t(int64_t t) {
  tm local{};
  if (!LocalTime::Breakdown(t, local)) return;
  // The fields are shorts, so a year outside their range is refused here, before any field has
  // been written.
  if (local.tm_year + 1900 > 32767 || local.tm_year + 1900 < -32768) return;
  m_year = static_cast<short>(local.tm_year + 1900);
  m_month = static_cast<short>(local.tm_mon + 1);
  m_day = static_cast<short>(local.tm_mday);
  m_hour = static_cast<short>(local.tm_hour);
  m_minute = static_cast<short>(local.tm_min);
  m_second = static_cast<short>(local.tm_sec);
  // The C library counts weekdays from Sunday 0; the shift makes Monday 0 and Sunday (0 + 6) % 7 =
  // 6.
  m_wday = static_cast<short>((local.tm_wday + 6) % 7);
  m_yday = static_cast<short>(local.tm_yday);
}

int64_t CGDateTime::GetTime_t() const {
  tm local{};
  local.tm_year = m_year - 1900;
  local.tm_mon = m_month - 1;
  local.tm_mday = m_day;
  local.tm_hour = m_hour;
  local.tm_min = m_minute;
  local.tm_sec = m_second;
  local.tm_isdst = 0;
  return LocalTime::Compose(local);
}

// Needs the weekday filled by SetTime_t. Wednesday 05:00 gives 2 * 24 + 5 = 53.
int CGDateTime::GetWeekHour() const { return m_wday * 24 + m_hour; }

void CGDateTime::SetTime_Str(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(text.c_str(), "%d-%d-%d-%d-%d-%d", &year, &month, &day, &hour, &minute, &second);
  m_year = static_cast<short>(year);
  m_month = static_cast<short>(month);
  m_day = static_cast<short>(day);
  m_hour = static_cast<short>(hour);
  m_minute = static_cast<short>(minute);
  m_second = static_cast<short>(second);
  // The text carries no weekday or day of the year; this round trip derives them.
  SetTime_t(GetTime_t());
}

std::string CGDateTime::GetTime_Str() const {
  char text[64];
  std::snprintf(text, sizeof text, "%d-%02d-%02d-%02d-%02d-%02d", m_year, m_month, m_day, m_hour, m_minute, m_second);
  return text;
}

// Weekday and day of the year are left out because they follow from the date.
bool CGDateTime::isEquel(const CGDateTime& other) const {
  return m_year == other.m_year && m_month == other.m_month && m_day == other.m_day && m_hour == other.m_hour &&
         m_minute == other.m_minute && m_second == other.m_second;
}

int64_t CGDateTime::TimeSpan(const CGDateTime& a, const CGDateTime& b) { return a.GetTime_t() - b.GetTime_t(); }

bool CGDateTime::IsSameDay(const CGDateTime& a, const CGDateTime& b) {
  return a.m_year == b.m_year && a.m_month == b.m_month && a.m_day == b.m_day;
}
