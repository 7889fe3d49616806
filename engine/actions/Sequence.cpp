#include "engine/actions/Sequence.h"

namespace zivo {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return make<Sequence>(actions, true);
}

void Sequence::startWithTarget(Node* target) {
  ActionGroup::startWithTarget(target);
  m_next = 0;
}

void Sequence::update(float t) {
  const double now = t >= 1 ? lastPart().end : t * getDuration();
  for (; m_next < partCount() && getTarget(); ++m_next) {
    const Part& current = part(m_next);
    if (now < current.start) return;
    advance(m_next, progressAt(now - current.start, current.duration));
    if (!current.finished) return;
  }
}

}  // namespace zivo
