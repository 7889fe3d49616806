/*
 * Routes each batch of touches first through the targeted handlers, one touch at a time, and then
 * hands what is left to the standard handlers as one list. Both lists stay sorted by priority, and
 * each targeted handler remembers the touches its delegate claimed, which decides who gets the
 * later phases. Callbacks may change the lists, so a dispatch walks copied handler pointers, and
 * removal only sets a flag. The flagged handlers are freed by collect when the outermost dispatch
 * has finished.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace zivo {

// One registration of a delegate in one list. It lives on the heap behind a unique_ptr, so its
// address survives insertions and sorting while a dispatch holds a plain pointer to it.
struct TouchDispatcher::Handler {
  TouchDelegate* delegate = nullptr;
  // The delegate's Ref side, found by dynamic_cast when it is added; null when it is no Ref, and
  // then nothing is retained around its callbacks.
  Ref* owner = nullptr;
  int priority = 0;
  bool swallows = false;
  // Set instead of erasing; loops check it before each call, so a delegate removed by an earlier
  // callback is skipped.
  bool removed = false;
  // Touches this delegate answered true for and that have not ended yet. They are compared by
  // address and not retained here.
  std::vector<Touch*> claimed;

  bool hasClaimed(const Touch* touch) const {
    return std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
  }
  void unclaim(const Touch* touch) {
    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
  }
};

namespace {

// Keeps the delegate's engine object alive while its handler runs.
class OwnerGuard {
 public:
  explicit OwnerGuard(Ref* owner) : m_owner(owner) {
    if (m_owner) m_owner->retain();
  }
  ~OwnerGuard() {
    if (m_owner) m_owner->release();
  }
  OwnerGuard(const OwnerGuard&) = delete;
  OwnerGuard& operator=(const OwnerGuard&) = delete;

 private:
  Ref* m_owner;
};

// Passes over handlers flagged as removed, so a delegate removed during a dispatch can be
// registered again before its old handler is freed.
template <class List>
auto findLive(const List& list, const TouchDelegate* delegate) {
  return std::find_if(list.begin(), list.end(),
                      [delegate](const auto& h) { return !h->removed && h->delegate == delegate; });
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(std::vector<std::unique_ptr<Handler>>& list, TouchDelegate* delegate, int priority,
                          bool swallows) {
  if (!delegate || findLive(list, delegate) != list.end()) return;
  auto handler = std::make_unique<Handler>();
  handler->delegate = delegate;
  handler->owner = dynamic_cast<Ref*>(delegate);
  handler->priority = priority;
  handler->swallows = swallows;
  // Finds the place behind equal priorities: adding 0 to the priorities 0, 0, 5 inserts at index
  // 2. The search needs the list sorted, which setPriority restores after a change.
  auto position = std::upper_bound(list.begin(), list.end(), priority,
                                   [](int p, const std::unique_ptr<Handler>& h) { return p < h->priority; });
  list.insert(position, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  add(m_targeted, delegate, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
  add(m_standard, delegate, priority, false);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  if (!delegate) return;
  for (auto* list : {&m_targeted, &m_standard}) {
    for (auto& handler : *list) {
      if (handler->delegate == delegate) {
        handler->removed = true;
        // Dropping the claims ends the delegate's hold on its touches; a new registration starts
        // without them.
        handler->claimed.clear();
      }
    }
  }
  collect();
}

// Runs from the delegate's destructor, where its derived part is already gone. Removal compares
// pointers and sets flags without calling the delegate, so it is enough here.
void TouchDispatcher::forgetDelegate(TouchDelegate* delegate) { removeDelegate(delegate); }

void TouchDispatcher::removeAllDelegates() {
  for (auto* list : {&m_targeted, &m_standard}) {
    for (auto& handler : *list) {
      handler->removed = true;
      handler->claimed.clear();
    }
  }
  collect();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
  for (auto* list : {&m_targeted, &m_standard}) {
    auto it = findLive(*list, delegate);
    if (it == list->end()) continue;
    (*it)->priority = priority;
    // Equal priorities keep their current relative order. A dispatch already walking its copied
    // pointers is not reordered.
    std::stable_sort(list->begin(), list->end(),
                     [](const std::unique_ptr<Handler>& a, const std::unique_ptr<Handler>& b) {
                       return a->priority < b->priority;
                     });
  }
}

bool TouchDispatcher::isTargetedDelegate(const TouchDelegate* delegate) const {
  return findLive(m_targeted, delegate) != m_targeted.end();
}

bool TouchDispatcher::isStandardDelegate(const TouchDelegate* delegate) const {
  return findLive(m_standard, delegate) != m_standard.end();
}

void TouchDispatcher::touchesBegan(const TouchList& touches) { dispatch(touches, E_BEGAN); }
void TouchDispatcher::touchesMoved(const TouchList& touches) { dispatch(touches, E_MOVED); }
void TouchDispatcher::touchesEnded(const TouchList& touches) { dispatch(touches, E_ENDED); }
void TouchDispatcher::touchesCancelled(const TouchList& touches) { dispatch(touches, E_CANCELLED); }

bool TouchDispatcher::dispatchTargeted(Handler& handler, Touch* touch, Phase phase) {
  OwnerGuard guard(handler.owner);
  TouchDelegate* delegate = handler.delegate;
  if (phase == E_BEGAN) {
    bool claimed = delegate->touchBegan(touch);
    // touchBegan may have removed this very handler, whose claims were then cleared, so none is
    // added. The true answer still counts for swallowing.
    if (claimed && !handler.removed) handler.claimed.push_back(touch);
    return claimed;
  }
  // A touch the delegate did not claim reports false, so even a swallowing handler lets it pass to
  // the others.
  if (!handler.hasClaimed(touch)) return false;
  if (phase == E_MOVED) {
    delegate->touchMoved(touch);
  } else {
    // Given up before the callback, so a nested event for the same touch finds no claim and the
    // delegate gets one ending only.
    handler.unclaim(touch);
    if (phase == E_ENDED) {
      delegate->touchEnded(touch);
    } else {
      delegate->touchCancelled(touch);
    }
  }
  return true;
}

void TouchDispatcher::dispatchStandard(Handler& handler, const TouchList& touches, Phase phase) {
  OwnerGuard guard(handler.owner);
  TouchDelegate* delegate = handler.delegate;
  switch (phase) {
    case E_BEGAN:
      delegate->touchesBegan(touches);
      break;
    case E_MOVED:
      delegate->touchesMoved(touches);
      break;
    case E_ENDED:
      delegate->touchesEnded(touches);
      break;
    case E_CANCELLED:
      delegate->touchesCancelled(touches);
      break;
  }
}

void TouchDispatcher::dispatch(const TouchList& touches, Phase phase) {
  if (!m_dispatchEvents || touches.empty()) return;
  ++m_dispatching;
  // Callbacks may drop the last other reference to a touch, yet the loops below and later
  // delegates still use it.
  for (Touch* touch : touches) touch->retain();

  TouchList remaining = touches;
  // Inserting into or sorting m_targeted inside a callback would upset a loop over it. The copied
  // pointers stay valid because handlers are not freed while m_dispatching is above 0.
  std::vector<Handler*> targeted;
  for (auto& handler : m_targeted) targeted.push_back(handler.get());
  for (Touch* touch : touches) {
    for (Handler* handler : targeted) {
      if (handler->removed) continue;
      if (dispatchTargeted(*handler, touch, phase) && handler->swallows) {
        // With touches A and B, if a swallowing handler claimed A, the standard delegates get only
        // B. The loop runs over the untouched argument list, so erasing here does not disturb it.
        remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
        break;
      }
    }
  }

  if (!remaining.empty()) {
    std::vector<Handler*> standard;
    for (auto& handler : m_standard) standard.push_back(handler.get());
    for (Handler* handler : standard) {
      if (!handler->removed) dispatchStandard(*handler, remaining, phase);
    }
  }

  for (Touch* touch : touches) touch->release();
  --m_dispatching;
  collect();
}

void TouchDispatcher::collect() {
  // A callback may start another dispatch, raising the count to 2; the inner one returns here
  // without freeing handlers the outer one still points to.
  if (m_dispatching > 0) return;
  for (auto* list : {&m_targeted, &m_standard}) {
    list->erase(std::remove_if(list->begin(), list->end(),
                               [](const std::unique_ptr<Handler>& h) { return h->removed; }),
                list->end());
  }
}

}  // namespace zivo
