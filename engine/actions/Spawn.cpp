#include "engine/actions/Spawn.h"

#include "engine/base/Create.h"

namespace zivo {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn();
  return finishCreate(spawn, spawn->initWithActions(actions, false));
}

void Spawn::update(float t) {
  double now = t >= 1 ? getDuration() : t * getDuration();
  const std::vector<Part>& parts = getParts();
  for (size_t i = 0; i < parts.size() && getTarget(); ++i) {
    advance(i, t >= 1 ? 1 : progressAt(now, parts[i].duration));
  }
}

}  // namespace zivo
