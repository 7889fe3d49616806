#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/IntervalAction.h"

namespace zivo {

// Shared part of Sequence and Spawn: the retained child actions and which of them have been started and
// finished in the current run.
class ActionGroup : public IntervalAction {
 public:
  ~ActionGroup() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

 protected:
  ActionGroup() = default;
  // False for an empty list or a null action.
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions, float duration);
  // Runs child i at progress t (starting it first); t of 1 also stops it.
  void advance(size_t i, float t);
  bool isFinished(size_t i) const { return m_finished[i] != 0; }

 private:
  std::vector<FiniteTimeAction*> m_actions;
  // Bytes rather than bits: read for every child on every step.
  std::vector<unsigned char> m_started;
  std::vector<unsigned char> m_finished;
};

}  // namespace zivo
