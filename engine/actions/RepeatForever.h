#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/actions/Sequence.h"

namespace zivo {

// Runs an action again and again; never done. Time left over at the end of a run goes to the next, so a
// long frame runs every run it covers.
class RepeatForever final : public Action {
 public:
  static RepeatForever* create(IntervalAction* action);
  ~RepeatForever() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  // Inline, so that a caller that knows it steps a repeat (the action manager) has the whole step of a
  // repeated sequence in line.
  void step(float dt) override {
    if (m_innerSequence) {
      repeat(dt, [sequence = m_innerSequence](float time) { sequence->stepAsSequence(time); });
    } else {
      repeat(dt, [inner = m_inner](float time) { inner->step(time); });
    }
  }
  void update(float) override {}
  IntervalAction* getInnerAction() const { return m_inner; }
  const Action* getSteppedInner() const override { return m_inner; }

 private:
  RepeatForever() = default;
  // Steps the inner action by stepInner(dt), again for each further run the time covers.
  template <class StepInner>
  void repeat(float dt, StepInner stepInner) {
    stepInner(dt);
    // A long frame may cover several runs; each starts from where the one before left the target.
    while (getTarget() && m_inner->isDone()) {
      double duration = m_inner->getDuration();
      double overflow = m_inner->getElapsed() - duration;
      m_inner->startWithTarget(getTarget());
      if (duration <= IntervalAction::kTimeEpsilon || overflow <= IntervalAction::kTimeEpsilon) return;
      stepInner(static_cast<float>(overflow));
    }
  }

  IntervalAction* m_inner = nullptr;
  // m_inner when it is a sequence, stepped by direct calls.
  Sequence* m_innerSequence = nullptr;
};

}  // namespace zivo
