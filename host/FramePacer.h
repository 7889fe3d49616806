#pragma once

#include <chrono>

// Paces frames to the wall clock: each wait ends one interval after the last one was due. A run that fell
// far behind (a stalled machine, a window being dragged) starts again from now instead of catching up in a
// burst of frames.
class FramePacer {
 public:
  explicit FramePacer(double intervalSeconds);
  void waitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration m_interval;
  Clock::time_point m_due;
};
