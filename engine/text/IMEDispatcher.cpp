/*
 * Keeps the one attached delegate and hands the keyboard over between delegates: the can-questions
 * come first, the pointer changes next and the did-callbacks run last. Typed text and deletes go
 * to whichever delegate is attached and are dropped when there is none.
 */
#include "engine/text/IMEDispatcher.h"

#include "engine/text/IMEDelegate.h"

namespace zivo {

IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance().forgetDelegate(this); }

IMEDispatcher& IMEDispatcher::getInstance() {
  static IMEDispatcher dispatcher;
  return dispatcher;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
  if (!delegate) return false;
  if (delegate == m_attached) return true;
  if (m_attached) {
    // Nothing has changed yet, so a refusal by either side leaves the old delegate attached.
    if (!m_attached->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
    IMEDelegate* old = m_attached;
    // Cleared before the callback, so inside didDetachWithIME the keyboard already counts as
    // hidden.
    m_attached = nullptr;
    old->didDetachWithIME();
  } else if (!delegate->canAttachWithIME()) {
    return false;
  }
  m_attached = delegate;
  delegate->didAttachWithIME();
  return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
  if (!delegate || delegate != m_attached) return false;
  if (!delegate->canDetachWithIME()) return false;
  m_attached = nullptr;
  delegate->didDetachWithIME();
  return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
  if (m_attached && text && length > 0) m_attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
  if (m_attached) m_attached->deleteBackward();
}

void IMEDispatcher::forgetDelegate(IMEDelegate* delegate) {
  if (m_attached == delegate) m_attached = nullptr;
}

}  // namespace zivo
