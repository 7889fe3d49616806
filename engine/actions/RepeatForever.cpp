#include "engine/actions/RepeatForever.h"

#include <cmath>

#include "engine/base/Create.h"

namespace zivo {

RepeatForever* RepeatForever::create(IntervalAction* action) {
  if (!action) return nullptr;
  auto* repeat = new RepeatForever();
  assignRetained(repeat->m_inner, action);
  return finishCreate(repeat, true);
}

RepeatForever::~RepeatForever() { releaseAndClear(m_inner); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
  m_inner->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  m_inner->step(dt);
  if (!getTarget() || !m_inner->isDone()) return;
  double duration = m_inner->getDuration();
  double overflow = duration > 0 ? std::fmod(m_inner->getElapsed() - duration, duration) : 0;
  m_inner->startWithTarget(getTarget());
  if (overflow > IntervalAction::kTimeEpsilon) m_inner->step(static_cast<float>(overflow));
}

}  // namespace zivo
