#include "engine/actions/RepeatForever.h"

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
  // A long frame may cover several runs; each starts from where the one before left the target.
  while (getTarget() && m_inner->isDone()) {
    double duration = m_inner->getDuration();
    double overflow = m_inner->getElapsed() - duration;
    m_inner->startWithTarget(getTarget());
    if (duration <= IntervalAction::kTimeEpsilon || overflow <= IntervalAction::kTimeEpsilon) return;
    m_inner->step(static_cast<float>(overflow));
  }
}

}  // namespace zivo
