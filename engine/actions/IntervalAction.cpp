#include "engine/actions/IntervalAction.h"

namespace zivo {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  m_elapsed = 0;
}

float IntervalAction::progressAt(double time, float duration) {
  if (duration <= 0 || time >= duration - kTimeEpsilon) return 1;
  if (time <= 0) return 0;
  return static_cast<float>(time / duration);
}

bool IntervalAction::isDone() const { return progressAt(m_elapsed, m_duration) >= 1; }

void IntervalAction::step(float dt) {
  m_elapsed += dt;
  update(progressAt(m_elapsed, m_duration));
}

}  // namespace zivo
