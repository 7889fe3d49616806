#pragma once

#include <limits>

#include "engine/actions/Action.h"

namespace zivo {

// An action that runs for its duration: each step adds dt to the elapsed time and applies the progress
// elapsed / duration. It is done in the step that reaches the duration (within kTimeEpsilon, so that
// frames of 1/60 s add up to whole durations); a duration of 0 is done in its first step.
class IntervalAction : public FiniteTimeAction {
 public:
  static constexpr double kTimeEpsilon = 1e-6;

  void startWithTarget(Node* target) override;
  bool isDone() const final { return m_done; }
  void step(float dt) final { update(addTime(dt)); }
  double getElapsed() const { return m_elapsed; }

 protected:
  IntervalAction() = default;
  void setDuration(float duration) {
    m_duration = duration > 0 ? duration : 0;
    m_doneAt = doneAt(m_duration);
    m_done = progressAt(m_elapsed, m_duration) >= 1;
  }
  // The first half of a step: adds dt to the elapsed time and answers the progress to apply.
  float addTime(float dt) {
    m_elapsed += dt;
    const float progress = progressAt(m_elapsed, m_duration, m_doneAt);
    m_done = progress >= 1;
    return progress;
  }
  // The progress for a time into the action, clamped to 0..1.
  static float progressAt(double time, float duration) {
    return progressAt(time, duration, doneAt(duration));
  }
  // The same, with doneAt(duration) worked out once.
  static float progressAt(double time, float duration, double doneAt) {
    if (time >= doneAt) return 1;
    if (time <= 0) return 0;
    return static_cast<float>(time / duration);
  }
  // The time from which the progress is 1.
  static double doneAt(float duration) {
    return duration > 0 ? duration - kTimeEpsilon : -std::numeric_limits<double>::infinity();
  }

 private:
  double m_elapsed = 0;
  double m_doneAt = doneAt(0);
  // progressAt(m_elapsed, m_duration) >= 1, kept with every change of either.
  bool m_done = true;
};

}  // namespace zivo
