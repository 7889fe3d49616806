#pragma once

namespace cardbattle {

class GameEvent;

// The battle-event sink. It receives each event during the step that produces it and must not keep the pointer.
class Delegate {
 public:
  virtual ~Delegate() = default;
  virtual void operator()(GameEvent* event) = 0;
};

}  // namespace cardbattle
