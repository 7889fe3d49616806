/*
 * Retains the inner action and starts and stops it with the repeat; step() does the repeating.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Create.h"

namespace zivo {

RepeatForever* RepeatForever::create(IntervalAction* action) {
  if (!action) return nullptr;
  auto* repeat = new RepeatForever();
  assignRetained(repeat->m_inner, action);
  // Found out once here, not in each step; m_inner's reference keeps it alive too.
  repeat->m_innerSequence = dynamic_cast<Sequence*>(action);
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

}  // namespace zivo
