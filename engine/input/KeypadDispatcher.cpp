/*
 * Keeps key delegates in registration order and calls them one after another for a key. Removal
 * only marks an entry, and collect sweeps the marked ones out once no dispatch is running, so the
 * indexes of a running loop stay valid. A marked delegate no longer counts as registered and can
 * be added again at once.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

namespace zivo {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (!delegate || hasDelegate(delegate)) return;
  m_delegates.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  for (Entry& entry : m_delegates) {
    if (entry.delegate == delegate) entry.removed = true;
  }
  collect();
}

void KeypadDispatcher::removeAllDelegates() {
  for (Entry& entry : m_delegates) entry.removed = true;
  collect();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
  return std::any_of(m_delegates.begin(), m_delegates.end(),
                     [delegate](const Entry& e) { return !e.removed && e.delegate == delegate; });
}

bool KeypadDispatcher::dispatchKey(KeypadKey key) {
  ++m_dispatching;
  // Fixed before the first callback: with 2 delegates, one added meanwhile lands at index 2 and
  // waits for the next key.
  size_t count = m_delegates.size();
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    if (m_delegates[i].removed) continue;
    // Copied out because a callback that adds a delegate may reallocate the vector.
    KeypadDelegate* delegate = m_delegates[i].delegate;
    Ref* owner = dynamic_cast<Ref*>(delegate);
    if (owner) owner->retain();
    any = true;
    if (key == E_KEY_BACK) {
      delegate->keyBackClicked();
    } else {
      delegate->keyMenuClicked();
    }
    if (owner) owner->release();
  }
  --m_dispatching;
  collect();
  return any;
}

void KeypadDispatcher::collect() {
  if (m_dispatching > 0) return;
  m_delegates.erase(
      std::remove_if(m_delegates.begin(), m_delegates.end(), [](const Entry& e) { return e.removed; }),
      m_delegates.end());
}

}  // namespace zivo
