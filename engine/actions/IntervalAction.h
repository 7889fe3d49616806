#pragma once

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
  void step(float dt) final {
    m_elapsed += dt;
    const float progress = progressAt(m_elapsed, m_duration);
    m_done = progress >= 1;
    update(progress);
  }
  double getElapsed() const { return m_elapsed; }

 protected:
  IntervalAction() = default;
  void setDuration(float duration) {
    m_duration = duration > 0 ? duration : 0;
    m_done = progressAt(m_elapsed, m_duration) >= 1;
  }
  // The progress for a time into the action, clamped to 0..1.
  static float progressAt(double time, float duration) {
    if (duration <= 0 || time >= duration - kTimeEpsilon) return 1;
    if (time <= 0) return 0;
    return static_cast<float>(time / duration);
  }

 private:
  double m_elapsed = 0;
  // progressAt(m_elapsed, m_duration) >= 1, kept with every change of either.
  bool m_done = true;
};

}  // namespace zivo
