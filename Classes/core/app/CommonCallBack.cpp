/*
 * Binds a reference-counted target to a member function, holds a retain on the target from
 * construction or copying until destruction, and calls the function on request.
 */
#include "core/app/CommonCallBack.h"

CommonCallBack::CommonCallBack(zivo::Ref* target, Handler handler) : m_handler(handler) {
  zivo::assignRetained(m_target, target);
}

CommonCallBack::CommonCallBack(const CommonCallBack& other) : m_handler(other.m_handler) {
  zivo::assignRetained(m_target, other.m_target);
}

CommonCallBack& CommonCallBack::operator=(const CommonCallBack& other) {
  zivo::assignRetained(m_target, other.m_target);
  m_handler = other.m_handler;
  return *this;
}

CommonCallBack::~CommonCallBack() { zivo::releaseAndClear(m_target); }

bool CommonCallBack::Invoke(void* argument) const {
  if (!IsSet()) return false;
  // The handler may drop the last other reference to its target (or delete this callback's owner).
  zivo::Ref* target = m_target;
  Handler handler = m_handler;
  // This retain keeps the target valid during the call and pairs with the release below; once the
  // handler has run, only locals are read.
  target->retain();
  bool result = (target->*handler)(argument);
  target->release();
  return result;
}

CommonCallBack* CommonCallBack::CreateIfSet(zivo::Ref* target, Handler handler) {
  if (!target || !handler) return nullptr;
  return new CommonCallBack(target, handler);
}
