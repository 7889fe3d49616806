#pragma once

#include "cardbattle/battle/Delegate.h"
#include "common/GameCommon.h"

namespace cardbattle {
class GameEvent;
}  // namespace cardbattle

namespace GameCommon {

// The one installed battle-event sink, or null. The battle screen installs and removes it; the engine never
// does. One per thread: a battle run on another thread (the in-process stand-in server's check) posts to no sink.
// __thread, not thread_local: a plain pointer with nothing to initialize, so a test of it is one load, without a
// call to see whether the thread's copy is set up.
extern __thread cardbattle::Delegate* pEvent;

// Hands the event to the sink (when one is installed) and then destroys it.
void GameEventPost(cardbattle::GameEvent* event);
// Hands an event that the caller keeps to the sink, when one is installed.
inline void GameEventPost(cardbattle::GameEvent& event) {
  if (pEvent != nullptr) (*pEvent)(&event);
}

}  // namespace GameCommon
