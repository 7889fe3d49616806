#pragma once

#include "engine/actions/IntervalAction.h"

namespace zivo {

// Runs an action again and again; never done. Time left over at the end of a run goes to the next, so a
// long frame runs every run it covers.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(IntervalAction* action);
  ~RepeatForever() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  void update(float) override {}
  IntervalAction* getInnerAction() const { return m_inner; }
  const Action* getSteppedInner() const override { return m_inner; }

 private:
  RepeatForever() = default;
  IntervalAction* m_inner = nullptr;
};

}  // namespace zivo
