#include "cardbattle/battle/GameEventEffect.h"

#include <utility>

#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

GameEventEffect::GameEventEffect(int type, Card* source, std::list<Card*> targets, int value)
    : GameEvent(type, value), m_source(source), m_targets(std::move(targets)) {}

void GameEventEffect::Post(int type, Card* source, std::initializer_list<Card*> targets, int value) {
  if (GameCommon::pEvent == nullptr) return;
  EffectPost::Post(type, source, targets.begin(), targets.size(), value);
}

}  // namespace cardbattle
