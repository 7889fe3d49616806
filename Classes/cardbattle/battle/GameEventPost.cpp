/*
 * Defines the per-thread sink pointer and the owning post, which deletes its event even without a
 * sink.
 */
#include "cardbattle/battle/GameEventPost.h"

#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEvent.h"

namespace GameCommon {

__thread cardbattle::Delegate* pEvent = nullptr;

void GameEventPost(cardbattle::GameEvent* event) {
  if (event != nullptr) GameEventPost(*event);
  delete event;
}

}  // namespace GameCommon
