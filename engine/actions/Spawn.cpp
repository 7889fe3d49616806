/*
 * Measures each part against its own duration: in a 2 s spawn, a 1 s part is finished at t = 0.5.
 */
#include "engine/actions/Spawn.h"

namespace zivo {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return make<Spawn>(actions, false); }

void Spawn::update(float t) {
  double now = t >= 1 ? getDuration() : t * getDuration();
  for (size_t i = 0; i < partCount() && getTarget(); ++i) {
    advance(i, t >= 1 ? 1 : progressAt(now, part(i).duration, part(i).doneAt));
  }
}

}  // namespace zivo
