#pragma once

#include <functional>

#include "engine/actions/IntervalAction.h"
#include "engine/base/Selectors.h"

namespace zivo {

// Calls a function once, at once; in a sequence, when its turn comes. The member-function form retains its
// target until the action goes.
class CallFunc : public IntervalAction {
 public:
  static CallFunc* create(std::function<void()> function);
  template <class T>
  static CallFunc* create(T* target, void (T::*method)()) {
    return createWithTarget(target, static_cast<CallSelector>(method));
  }
  ~CallFunc() override;

  void update(float t) override;
  void startWithTarget(Node* target) override;

 private:
  CallFunc() = default;
  static CallFunc* createWithTarget(Ref* target, CallSelector selector);

  std::function<void()> m_function;
  Ref* m_callTarget = nullptr;
  CallSelector m_selector = nullptr;
  bool m_called = false;
};

}  // namespace zivo
