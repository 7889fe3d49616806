#pragma once

#include <vector>

#include "common/CGWeekHour.h"

class CGDateTime;

// An ordered list of weekly windows. The optional outputs receive the start and end of the window that
// answered, or -1 and -1 when none did.
class CGWeekHourList {
 public:
  void AddWeekTime(const CGWeekHour& window);
  bool IsEmpty() const;

  // The first window that contains the week hour.
  bool IsIn(int weekHour, int* start = nullptr, int* end = nullptr) const;
  // The smallest SecondToStart of all windows, from 604800 down; the first of equal values answers.
  int SecondToStart(const CGDateTime& now, int* start = nullptr, int* end = nullptr) const;
  int SecondToEnd(const CGDateTime& now, int* start = nullptr, int* end = nullptr) const;

  const std::vector<CGWeekHour>& GetWindows() const { return m_windows; }

 private:
  int SmallestSeconds(int (CGWeekHour::*seconds)(const CGDateTime&) const, const CGDateTime& now, int* start,
                      int* end) const;

  std::vector<CGWeekHour> m_windows;
};
