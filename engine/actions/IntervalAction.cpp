#include "engine/actions/IntervalAction.h"

namespace zivo {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  m_elapsed = 0;
}

}  // namespace zivo
