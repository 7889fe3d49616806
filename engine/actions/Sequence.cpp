/*
 * Starting goes back to the first part, so a repeat can run the sequence again.
 */
#include "engine/actions/Sequence.h"

namespace zivo {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return make<Sequence>(actions, true);
}

void Sequence::startWithTarget(Node* target) {
  ActionGroup::startWithTarget(target);
  m_next = 0;
}

}  // namespace zivo
