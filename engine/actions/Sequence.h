#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace zivo {

// Runs its actions one after the other. Every action runs to its end exactly once, also when a long frame
// passes several of them at once; actions of no duration run when their turn is reached.
class Sequence : public ActionGroup {
 public:
  // Null for an empty list or a null action.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }

  void startWithTarget(Node* target) override;
  void update(float t) override;
  const Action* getSteppedInner() const override {
    return m_next < partCount() ? part(m_next).action : nullptr;
  }

 private:
  friend class ActionGroup;
  Sequence() = default;
  // The parts before it have finished: they finish in turn.
  uint32_t m_next = 0;
};

}  // namespace zivo
