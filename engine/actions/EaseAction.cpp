/*
 * Drives the inner action by update() with eased progress and never by its step(), so only the
 * ease counts time. The inner action is started and stopped with it.
 */
#include "engine/actions/EaseAction.h"

#include "engine/base/Create.h"

namespace zivo {

EaseAction* EaseAction::create(FiniteTimeAction* action, EasingType type, float parameter) {
  if (!action) return nullptr;
  auto* ease = new EaseAction();
  assignRetained(ease->m_inner, action);
  ease->m_type = type;
  ease->m_parameter = parameter;
  // Copied once: a later change of the inner duration is not followed.
  ease->setDuration(action->getDuration());
  return finishCreate(ease, true);
}

EaseAction::~EaseAction() { releaseAndClear(m_inner); }

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_inner->startWithTarget(target);
}

void EaseAction::stop() {
  m_inner->stop();
  IntervalAction::stop();
}

void EaseAction::update(float t) { m_inner->update(ease(m_type, t, m_parameter)); }

}  // namespace zivo
