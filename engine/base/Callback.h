#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace zivo {

// A target object and one of its member functions taking a `Payload` and answering bool. The callback keeps
// its target alive (one reference) until it is dropped, and for the length of each call, so a handler may
// drop the callback, its owner or the last other reference to its target. Invoking it without a target or a
// handler does nothing and answers false.
//
//   Callback<const Result&> done(this, &MyLayer::onDone);   // bool MyLayer::onDone(const Result&)
//   done.invoke(result);
template <class Payload>
class Callback {
 public:
  using Action = bool (Ref::*)(Payload);

  Callback() = default;
  Callback(Ref* target, Action action) : m_target(target), m_action(action) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Ref, T> && !std::is_same_v<T, Ref>>>
  Callback(T* target, bool (T::*action)(Payload))
      : Callback(static_cast<Ref*>(target), static_cast<Action>(action)) {}

  bool invoke(Payload payload) const {
    if (!isSet()) return false;
    RefPtr<Ref> target = m_target;
    Action action = m_action;
    return (target.get()->*action)(std::forward<Payload>(payload));
  }

  bool isSet() const { return m_target && m_action; }
  Ref* getTarget() const { return m_target; }
  Action getAction() const { return m_action; }
  void reset() {
    m_target.reset();
    m_action = nullptr;
  }

 private:
  RefPtr<Ref> m_target;
  Action m_action = nullptr;
};

}  // namespace zivo
