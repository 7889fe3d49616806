#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace zivo {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn();
  float longest = 0;
  for (FiniteTimeAction* action : actions) {
    if (action) longest = std::max(longest, action->getDuration());
  }
  return finishCreate(spawn, spawn->initWithActions(actions, longest));
}

void Spawn::update(float t) {
  double now = t >= 1 ? getDuration() : t * getDuration();
  const auto& actions = getActions();
  for (size_t i = 0; i < actions.size() && getTarget(); ++i) {
    advance(i, t >= 1 ? 1 : progressAt(now, actions[i]->getDuration()));
  }
}

}  // namespace zivo
