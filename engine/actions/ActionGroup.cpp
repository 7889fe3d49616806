/*
 * Lays the child actions of a group out in time, holds a reference to each, and resets or stops
 * them for a run. The parts lie in the group's own memory block, so the destructor releases the
 * actions but frees no array.
 */
#include "engine/actions/ActionGroup.h"

#include <algorithm>

namespace zivo {

ActionGroup::~ActionGroup() {
  for (size_t i = 0; i < m_partCount; ++i) m_parts[i].action->release();
}

bool ActionGroup::isValidList(const std::vector<FiniteTimeAction*>& actions) {
  return !actions.empty() && std::find(actions.begin(), actions.end(), nullptr) == actions.end();
}

void ActionGroup::initWithActions(const std::vector<FiniteTimeAction*>& actions, bool oneAfterAnother,
                                  Part* parts) {
  m_parts = parts;
  double last = 0;
  for (FiniteTimeAction* action : actions) {
    action->retain();
    const float duration = action->getDuration();
    // Children of 1 s and 2 s start at 0 and 1 and last 3 s one after the other; all at once, both
    // start at 0 and last 2 s.
    double start = oneAfterAnother ? last : 0;
    double end = start + duration;
    new (&m_parts[m_partCount++])
        Part{action, start, doneAt(duration), duration, false, false, TweenDispatch::kindOf(action)};
    last = oneAfterAnother ? end : std::max(last, end);
  }
  setDuration(static_cast<float>(last));
}

void ActionGroup::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  for (size_t i = 0; i < m_partCount; ++i) m_parts[i].started = m_parts[i].finished = false;
}

void ActionGroup::stop() {
  for (size_t i = 0; i < m_partCount; ++i) {
    Part& part = m_parts[i];
    // A child that never started has nothing to end, and advance() has already stopped a finished
    // one.
    if (part.started && !part.finished) {
      part.finished = true;
      part.action->stop();
    }
  }
  IntervalAction::stop();
}

}  // namespace zivo
