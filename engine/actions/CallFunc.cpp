/*
 * Makes one call per start, to a stored function or to a member function of a retained target,
 * once the progress reaches 1.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Create.h"

namespace zivo {

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* action = new CallFunc();
  action->m_function = std::move(function);
  return finishCreate(action, static_cast<bool>(action->m_function));
}

CallFunc* CallFunc::createWithTarget(Ref* target, CallSelector selector) {
  auto* action = new CallFunc();
  assignRetained(action->m_callTarget, target);
  action->m_selector = selector;
  return finishCreate(action, target && selector);
}

CallFunc::~CallFunc() { releaseAndClear(m_callTarget); }

void CallFunc::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  m_called = false;
}

void CallFunc::update(float t) {
  if (t < 1 || m_called) return;
  // Set before the call, so that an update from inside it does not call again.
  m_called = true;
  if (m_function) {
    // The copy, like the retain below, outlives this action if the call destroys it.
    std::function<void()> function = m_function;
    function();
  } else if (m_callTarget) {
    Ref* target = m_callTarget;
    target->retain();
    (target->*m_selector)();
    target->release();
  }
}

}  // namespace zivo
