/*
 * Passes type and value to the base event and moves the by-value target list into place.
 */
#include "cardbattle/battle/GameEventEffect.h"

#include <utility>

#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

GameEventEffect::GameEventEffect(int type, Card* source, std::vector<Card*> targets, int value)
    : GameEvent(type, value), m_source(source), m_targets(std::move(targets)) {}

}  // namespace cardbattle
