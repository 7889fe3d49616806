#pragma once

#include <memory>
#include <vector>

#include "engine/input/TouchDelegate.h"

namespace zivo {

class Ref;

// Hands touches to the registered delegates. Targeted delegates are asked first, in ascending priority
// (lower is served first; equal priorities in the order of registration); one that claims a touch and
// swallows takes it from every later delegate. Standard delegates then get the touches left, in the same
// order. Delegates may be added or removed while a touch is dispatched: an added one is first asked with
// the next event, a removed one is not called again. While a delegate runs, its object (when it is an
// engine object) is retained, so it may remove and release itself.
class TouchDispatcher {
 public:
  TouchDispatcher();
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // A delegate already in the list keeps its first registration.
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void addStandardDelegate(TouchDelegate* delegate, int priority);
  // Removes the delegate from both lists.
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  void setPriority(int priority, TouchDelegate* delegate);
  bool isTargetedDelegate(const TouchDelegate* delegate) const;
  bool isStandardDelegate(const TouchDelegate* delegate) const;
  // While false, touches reach no delegate.
  void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
  bool isDispatchEvents() const { return m_dispatchEvents; }

  void touchesBegan(const TouchList& touches);
  void touchesMoved(const TouchList& touches);
  void touchesEnded(const TouchList& touches);
  void touchesCancelled(const TouchList& touches);

  // Called by a dying delegate; never calls it again.
  void forgetDelegate(TouchDelegate* delegate);

 private:
  enum Phase { E_BEGAN, E_MOVED, E_ENDED, E_CANCELLED };
  struct Handler;

  void add(std::vector<std::unique_ptr<Handler>>& list, TouchDelegate* delegate, int priority, bool swallows);
  void dispatch(const TouchList& touches, Phase phase);
  bool dispatchTargeted(Handler& handler, Touch* touch, Phase phase);
  void dispatchStandard(Handler& handler, const TouchList& touches, Phase phase);
  void collect();

  std::vector<std::unique_ptr<Handler>> m_targeted;
  std::vector<std::unique_ptr<Handler>> m_standard;
  int m_dispatching = 0;
  bool m_dispatchEvents = true;
};

}  // namespace zivo
