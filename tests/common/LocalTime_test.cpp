#include "common/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What a C library with a 32-bit time_t converts, as on 32-bit ARM phones.
constexpr LocalTime::Range kThirtyTwoBits{-2147483648LL, 2147483647LL};

std::string Text(const tm& local) {
  char text[80];
  std::snprintf(text, sizeof text, "%d-%02d-%02d-%02d-%02d-%02d wday %d yday %d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_wday,
                local.tm_yday);
  return text;
}

struct Case {
  int64_t seconds;
  const char* local;
};

// Both ways, with the library's own range and with a 32-bit one.
void ExpectConversions(const std::vector<Case>& cases) {
  for (LocalTime::Range range : {LocalTime::LibraryRange(), kThirtyTwoBits}) {
    for (const Case& c : cases) {
      tm local{};
      ASSERT_TRUE(LocalTime::Breakdown(c.seconds, local, range)) << c.seconds << " in " << range.last;
      EXPECT_EQ(Text(local), c.local) << c.seconds << " in " << range.last;
      EXPECT_EQ(LocalTime::Compose(local, range), c.seconds) << c.local << " in " << range.last;
    }
  }
}

// Sets the process's time zone for one test.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    m_hadOld = old != nullptr;
    if (m_hadOld) m_old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (m_hadOld) {
      setenv("TZ", m_old.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool m_hadOld = false;
  std::string m_old;
};

// The tests' zone, Asia/Shanghai: UTC+8 without daylight saving time since 1991.
TEST(LocalTime, TimesPastTwentyThirtyEightConvertAsWithAWideTimeT) {
  ScopedTimeZone zone("Asia/Shanghai");
  ExpectConversions({
      {2147483647, "2038-01-19-11-14-07 wday 2 yday 18"},  // the last second of a 32-bit time_t
      {2147483648, "2038-01-19-11-14-08 wday 2 yday 18"},
      {2177423999, "2038-12-31-23-59-59 wday 5 yday 364"},
      {4070880000, "2099-01-01-00-00-00 wday 4 yday 0"},
      {4107513599, "2100-02-28-23-59-59 wday 0 yday 58"},  // 2100 is no leap year
      {4107513600, "2100-03-01-00-00-00 wday 1 yday 59"},
      {13574577600, "2400-02-29-12-00-00 wday 2 yday 59"},  // 2400 is one
      {253402271999, "9999-12-31-23-59-59 wday 5 yday 364"},
      {-2147483648, "1901-12-14-04-45-52 wday 6 yday 347"},  // the first second of a 32-bit time_t
      {-2147483649, "1901-12-14-04-45-51 wday 6 yday 347"},
      {0, "1970-01-01-08-00-00 wday 4 yday 0"},
  });
}

// The stand-in year has the far year's weekdays, so rules such as "the last Sunday of March" fall on its
// dates.
TEST(LocalTime, DaylightSavingTimeOfAFarYearFollowsTheZoneRules) {
  ScopedTimeZone zone("Europe/Berlin");
  ExpectConversions({
      {4072161600, "2099-01-15-13-00-00 wday 4 yday 14"},
      {4078427400, "2099-03-29-01-30-00 wday 0 yday 87"},  // half an hour before the switch
      {4078431000, "2099-03-29-03-30-00 wday 0 yday 87"},  // half an hour after it
      {4086590400, "2099-07-01-14-00-00 wday 3 yday 181"},
  });
}

TEST(LocalTime, ComposeCarriesFieldsPastTheirEnds) {
  ScopedTimeZone zone("Asia/Shanghai");
  for (LocalTime::Range range : {LocalTime::LibraryRange(), kThirtyTwoBits}) {
    tm fields{};
    fields.tm_year = 2098 - 1900;
    fields.tm_mon = 12;  // January 2099
    fields.tm_mday = 0;  // 31 December 2098
    fields.tm_hour = 48;
    fields.tm_min = -1;
    fields.tm_isdst = 0;
    // 2099-01-01 23:59:00
    EXPECT_EQ(LocalTime::Compose(fields, range), 4070880000 + 86400 - 60) << range.last;
  }
}

TEST(LocalTime, ARangeWithoutAYearOfTheSameCalendarConvertsNothingOutsideIt) {
  const LocalTime::Range oneDay{0, 86399};
  tm local{};
  EXPECT_FALSE(LocalTime::Breakdown(4070880000, local, oneDay));
  local.tm_year = 2099 - 1900;
  local.tm_mday = 1;
  EXPECT_EQ(LocalTime::Compose(local, oneDay), -1);
}

}  // namespace
