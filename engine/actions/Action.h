#pragma once

#include "engine/base/Ref.h"

namespace zivo {

class Node;

// Something that changes a node over time. The action manager starts it on its target, steps it once per
// frame (from the frame after it was started) and stops it when it is done.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target) { m_target = target; }
  // Ends the action, when it is done or removed from its node (also from inside its own step): it forgets
  // its target and changes nothing more.
  virtual void stop() { m_target = nullptr; }
  virtual bool isDone() const { return true; }
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies the state at progress t, from 0 to 1.
  virtual void update(float t) = 0;
  // The action that a step goes on to, if any: a repeat's or easing's inner action, a sequence's current
  // part. The action manager fetches it into the cache ahead of the step.
  virtual Action* getSteppedInner() const { return nullptr; }

  Node* getTarget() const { return m_target; }
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }

 protected:
  Action() = default;
  Node* m_target = nullptr;
  int m_tag = kInvalidTag;
};

// An action with a duration, which sequences, spawns and repeats can combine.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return m_duration; }

 protected:
  FiniteTimeAction() = default;
  float m_duration = 0;
};

}  // namespace zivo
