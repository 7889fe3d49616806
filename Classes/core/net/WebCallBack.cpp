/*
 * Holds a reference to the target from construction to destruction and calls the action on it.
 */
#include "core/net/WebCallBack.h"

WebCallBack::WebCallBack(zivo::Ref* target, Action action) : m_action(action) {
  zivo::assignRetained(m_target, target);
}

WebCallBack::~WebCallBack() { zivo::releaseAndClear(m_target); }

bool WebCallBack::invoke(PackageMessageReturn* reply) const {
  if (!m_target || !m_action) return false;
  zivo::Ref* target = m_target;
  // The action may replace this callback, for example by sending again, and so drop the last other
  // reference.
  target->retain();
  bool handled = (target->*m_action)(reply);
  target->release();
  return handled;
}
