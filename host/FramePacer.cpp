/*
 * Sleeps until a due time that advances by one interval per call, so a slightly late frame
 * shortens the next wait.
 */
#include "FramePacer.h"

#include <thread>

namespace {
constexpr std::chrono::milliseconds kMaxLag{250};
}

FramePacer::FramePacer(double intervalSeconds)
    : m_interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds))),
      m_due(Clock::now()) {}

void FramePacer::waitForNextFrame() {
  m_due += m_interval;
  Clock::time_point now = Clock::now();
  if (now - m_due > kMaxLag) m_due = now;
  std::this_thread::sleep_until(m_due);
}
