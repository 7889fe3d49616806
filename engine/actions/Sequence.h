#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace zivo {

// Runs its actions one after the other. Every action runs to its end exactly once, also when a long frame
// passes several of them at once; actions of no duration run when their turn is reached.
class Sequence final : public ActionGroup {
 public:
  // Null for an empty list or a null action.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }

  void startWithTarget(Node* target) override;
  void update(float t) override {
    const double now = t >= 1 ? lastEnd() : t * getDuration();
    for (; m_next < partCount() && getTarget(); ++m_next) {
      const Part& current = part(m_next);
      if (now < current.start) return;
      advance(m_next, progressAt(now - current.start, current.duration, current.doneAt));
      if (!current.finished) return;
    }
  }
  // step(dt) by direct calls, for a caller that knows it steps a sequence, so that the compiler inlines the
  // whole step into it.
  void stepAsSequence(float dt) { Sequence::update(addTime(dt)); }
  Action* getSteppedInner() const override { return m_next < partCount() ? part(m_next).action : nullptr; }

 private:
  friend class ActionGroup;
  Sequence() = default;
  // The parts before it have finished: they finish in turn.
  uint32_t m_next = 0;
};

}  // namespace zivo
