#pragma once

class CGDateTime;

// A weekly window in week hours (weekday × 24 + hour, Monday 0:00 is 0, Sunday 23:00 is 167): `m_start` is the
// first hour inside, `m_end` the first hour outside. An end below the start wraps past the end of the week;
// equal ends contain nothing.
class CGWeekHour {
 public:
  static constexpr int kSecondsPerWeek = 604800;

  CGWeekHour() = default;
  CGWeekHour(int start, int end) : m_start(start), m_end(end) {}

  bool IsIn(int weekHour) const;
  // Seconds from `now` to the next beginning of the window (1..604800 within the week; the current hour
  // counts as passed).
  int SecondToStart(const CGDateTime& now) const;
  int SecondToEnd(const CGDateTime& now) const;

  // Seconds from `now` to the next occurrence of the week hour `boundary`.
  static int SecondToHour(int boundary, const CGDateTime& now);

  int m_start = 0;
  int m_end = 0;
};
