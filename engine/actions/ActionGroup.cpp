#include "engine/actions/ActionGroup.h"

#include <algorithm>

namespace zivo {

ActionGroup::~ActionGroup() {
  for (Part& part : m_parts) part.action->release();
}

bool ActionGroup::initWithActions(const std::vector<FiniteTimeAction*>& actions, bool oneAfterAnother) {
  if (actions.empty()) return false;
  for (FiniteTimeAction* action : actions) {
    if (!action) return false;
  }
  // Reserved, so that the parts lie right after the group in memory.
  m_parts.reserve(actions.size());
  double last = 0;
  for (FiniteTimeAction* action : actions) {
    action->retain();
    double start = oneAfterAnother ? last : 0;
    double end = start + action->getDuration();
    m_parts.push_back({action, start, end, action->getDuration(), false, false});
    last = oneAfterAnother ? end : std::max(last, end);
  }
  setDuration(static_cast<float>(last));
  return true;
}

void ActionGroup::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  for (Part& part : m_parts) part.started = part.finished = false;
}

void ActionGroup::stop() {
  for (Part& part : m_parts) {
    if (part.started && !part.finished) {
      part.finished = true;
      part.action->stop();
    }
  }
  IntervalAction::stop();
}

}  // namespace zivo
