#include "engine/actions/ActionGroup.h"

namespace zivo {

ActionGroup::~ActionGroup() {
  for (FiniteTimeAction* action : m_actions) action->release();
}

bool ActionGroup::initWithActions(const std::vector<FiniteTimeAction*>& actions, float duration) {
  if (actions.empty()) return false;
  for (FiniteTimeAction* action : actions) {
    if (!action) return false;
  }
  for (FiniteTimeAction* action : actions) action->retain();
  m_actions = actions;
  m_started.assign(actions.size(), false);
  m_finished.assign(actions.size(), false);
  setDuration(duration);
  return true;
}

void ActionGroup::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_started.assign(m_actions.size(), false);
  m_finished.assign(m_actions.size(), false);
}

void ActionGroup::advance(size_t i, float t) {
  if (m_finished[i]) return;
  FiniteTimeAction* action = m_actions[i];
  if (!getTarget()) return;
  if (!m_started[i]) {
    m_started[i] = true;
    action->startWithTarget(getTarget());
  }
  action->update(t);
  if (t >= 1) {
    m_finished[i] = true;
    action->stop();
  }
}

void ActionGroup::stop() {
  for (size_t i = 0; i < m_actions.size(); ++i) {
    if (m_started[i] && !m_finished[i]) {
      m_finished[i] = true;
      m_actions[i]->stop();
    }
  }
  IntervalAction::stop();
}

}  // namespace zivo
