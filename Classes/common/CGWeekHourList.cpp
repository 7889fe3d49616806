/*
 * Asks each window in insertion order and reports which one answered. IsIn stops at the first
 * match, while both countdowns share one minimum search that takes the window method as a
 * parameter.
 */
#include "common/CGWeekHourList.h"

namespace {
// Either output may be null; a null window writes -1.
void report(const CGWeekHour* window, int* start, int* end) {
  if (start) *start = window ? window->m_start : -1;
  if (end) *end = window ? window->m_end : -1;
}
}  // namespace

void CGWeekHourList::AddWeekTime(const CGWeekHour& window) { m_windows.push_back(window); }

bool CGWeekHourList::IsEmpty() const { return m_windows.empty(); }

bool CGWeekHourList::IsIn(int weekHour, int* start, int* end) const {
  for (const CGWeekHour& window : m_windows) {
    if (window.IsIn(weekHour)) {
      report(&window, start, end);
      return true;
    }
  }
  report(nullptr, start, end);
  return false;
}

int CGWeekHourList::SmallestSeconds(int (CGWeekHour::*seconds)(const CGDateTime&) const, const CGDateTime& now,
                                    int* start, int* end) const {
  int best = CGWeekHour::kSecondsPerWeek;
  const CGWeekHour* answer = nullptr;
  for (const CGWeekHour& window : m_windows) {
    int value = (window.*seconds)(now);
    // Strictly smaller, so the earlier window wins a tie. A window exactly 604800 seconds away
    // never answers: the result is still 604800, but the outputs are -1.
    if (value < best) {
      best = value;
      answer = &window;
    }
  }
  report(answer, start, end);
  return best;
}

int CGWeekHourList::SecondToStart(const CGDateTime& now, int* start, int* end) const {
  return SmallestSeconds(&CGWeekHour::SecondToStart, now, start, end);
}

int CGWeekHourList::SecondToEnd(const CGDateTime& now, int* start, int* end) const {
  return SmallestSeconds(&CGWeekHour::SecondToEnd, now, start, end);
}
