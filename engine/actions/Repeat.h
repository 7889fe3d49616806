#pragma once

#include "engine/actions/IntervalAction.h"

namespace zivo {

// Runs an action a number of times; each run starts the action afresh on the target.
class Repeat : public IntervalAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return m_inner; }
  Action* getSteppedInner() const override { return m_inner; }

 private:
  Repeat() = default;

  FiniteTimeAction* m_inner = nullptr;
  unsigned m_times = 0;
  unsigned m_done = 0;
  bool m_innerRunning = false;
};

}  // namespace zivo
