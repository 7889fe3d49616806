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

 protected:
  // One child action: its timing within the group and how far it is in the current run. Side by side in one
  // array, as every step reads them.
  struct Part {
    FiniteTimeAction* action;
    double start;    // when it starts, from the group's start
    double end;      // when it ends
    float duration;  // the action's
    bool started;
    bool finished;
  };

  ActionGroup() = default;
  // One after the other (a sequence) or all at once (a spawn), the group lasting until the last ends. False
  // for an empty list or a null action.
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions, bool oneAfterAnother);
  // Runs child i at progress t (starting it first); t of 1 also stops it.
  void advance(size_t i, float t) {
    Part& part = m_parts[i];
    if (part.finished || !getTarget()) return;
    if (!part.started) {
      part.started = true;
      part.action->startWithTarget(getTarget());
    }
    part.action->update(t);
    if (t >= 1) {
      part.finished = true;
      part.action->stop();
    }
  }
  const std::vector<Part>& getParts() const { return m_parts; }

 private:
  std::vector<Part> m_parts;
};

}  // namespace zivo
