#include "engine/actions/Sequence.h"

#include "engine/base/Create.h"

namespace zivo {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  return finishCreate(sequence, sequence->initWithActions(actions, true));
}

void Sequence::startWithTarget(Node* target) {
  ActionGroup::startWithTarget(target);
  m_next = 0;
}

void Sequence::update(float t) {
  const std::vector<Part>& parts = getParts();
  const double now = t >= 1 ? parts.back().end : t * getDuration();
  for (; m_next < parts.size() && getTarget(); ++m_next) {
    const Part& part = parts[m_next];
    if (now < part.start) return;
    advance(m_next, progressAt(now - part.start, part.duration));
    if (!part.finished) return;
  }
}

}  // namespace zivo
