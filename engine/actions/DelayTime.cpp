/*
 * Builds a wait from its duration alone; a negative one becomes 0.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/Create.h"

namespace zivo {

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->setDuration(duration);
  return finishCreate(action, true);
}

}  // namespace zivo
