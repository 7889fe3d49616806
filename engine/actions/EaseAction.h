/*
 * Declares an action that lasts as long as its inner one but hands it progress bent by a curve,
 * chosen with its parameter at creation.
 */
#pragma once

#include "engine/actions/Easing.h"
#include "engine/actions/IntervalAction.h"

namespace zivo {

// Runs an action with its progress mapped through an easing curve.
class EaseAction : public IntervalAction {
 public:
  // Null without an action; a parameter of 0 or less is replaced when easing.
  static EaseAction* create(FiniteTimeAction* action, EasingType type, float parameter = 2);
  ~EaseAction() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return m_inner; }
  Action* getSteppedInner() const override { return m_inner; }

 private:
  EaseAction() = default;

  FiniteTimeAction* m_inner = nullptr;
  EasingType m_type = E_EASE_LINEAR;
  float m_parameter = 2;
};

}  // namespace zivo
