#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Create.h"

namespace zivo {

// Moves one property of the target from a start value to an end value over the duration, linearly in the
// progress. `Property` says how to read and write it: a `Value` type with +, - and * float, and static
// `get(Node*)` and `set(Node*, Value)`. The end value is set exactly at the end.
template <class Property>
class PropertyTween final : public IntervalAction {
 public:
  using Value = typename Property::Value;

  // From the value at the start to `end`.
  static PropertyTween* to(float duration, const Value& end) { return make(duration, E_TO, Value(), end); }
  // From the value at the start by `delta`.
  static PropertyTween* by(float duration, const Value& delta) {
    return make(duration, E_BY, Value(), delta);
  }
  static PropertyTween* fromTo(float duration, const Value& start, const Value& end) {
    return make(duration, E_FROM_TO, start, end);
  }

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    if (m_mode == E_FROM_TO) {
      m_start = m_given;
      m_end = m_goal;
      return;
    }
    m_start = Property::get(target);
    m_end = m_mode == E_TO ? m_goal : m_start + m_goal;
  }

  void update(float t) final {
    if (Node* target = getTarget()) Property::set(target, t >= 1 ? m_end : m_start + (m_end - m_start) * t);
  }

 private:
  enum Mode { E_TO, E_BY, E_FROM_TO };
  PropertyTween() = default;

  static PropertyTween* make(float duration, Mode mode, const Value& given, const Value& goal) {
    auto* tween = new PropertyTween();
    tween->setDuration(duration);
    tween->m_mode = mode;
    tween->m_given = given;
    tween->m_goal = goal;
    return finishCreate(tween, true);
  }

  Mode m_mode = E_TO;
  Value m_given{};
  Value m_goal{};
  Value m_start{};
  Value m_end{};
};

}  // namespace zivo
