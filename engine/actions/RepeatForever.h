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
  void step(float dt) override {
    if (m_innerSequence) {
      stepSequence(*m_innerSequence, dt);
    } else {
      repeat(*m_inner, dt, [inner = m_inner](float time) { inner->step(time); });
    }
  }
  // step(dt) of a repeated sequence, given by a caller that keeps it at hand (getInnerSequence()): by direct
  // calls, all in line, and reading nothing of the repeat itself until a run ends.
  __attribute__((always_inline)) void stepSequence(Sequence& sequence, float dt) {
    repeat(sequence, dt, [&sequence](float time) { sequence.stepAsSequence(time); });
  }
  void update(float) override {}
  IntervalAction* getInnerAction() const { return m_inner; }
  // The inner action when it is a sequence, else null.
  Sequence* getInnerSequence() const { return m_innerSequence; }
  Action* getSteppedInner() const override { return m_inner; }

 private:
  RepeatForever() = default;
  // Steps the inner action (m_inner) by stepInner(dt), again for each further run the time covers.
  template <class Inner, class StepInner>
  __attribute__((always_inline)) void repeat(Inner& inner, float dt, StepInner stepInner) {
    stepInner(dt);
    // A long frame may cover several runs; each starts from where the one before left the target.
    while (inner.isDone() && getTarget()) {
      double duration = inner.getDuration();
      double overflow = inner.getElapsed() - duration;
      inner.startWithTarget(getTarget());
      if (duration <= IntervalAction::kTimeEpsilon || overflow <= IntervalAction::kTimeEpsilon) return;
      stepInner(static_cast<float>(overflow));
    }
  }

  IntervalAction* m_inner = nullptr;
  // m_inner when it is a sequence, stepped by direct calls.
  Sequence* m_innerSequence = nullptr;
};

}  // namespace zivo
