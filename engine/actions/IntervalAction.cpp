/*
 * Starting clears the elapsed time; without a duration the action is done already.
 */
#include "engine/actions/IntervalAction.h"

namespace zivo {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  m_elapsed = 0;
  m_done = progressAt(m_elapsed, m_duration, m_doneAt) >= 1;
}

}  // namespace zivo
