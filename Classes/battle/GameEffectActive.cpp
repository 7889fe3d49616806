/*
 * Switches a card's active state on in init and off in onExit, with the base class timing the span
 * between.
 */
#include "battle/GameEffectActive.h"

#include "engine/base/Create.h"
#include "ui/widget/CardSprite.h"

GameEffectActive* GameEffectActive::create(zivo::Node* target) {
  auto* effect = new GameEffectActive();
  return zivo::finishCreate(effect, effect->init(target));
}

bool GameEffectActive::init(zivo::Node* target) {
  if (!initWithTarget(target)) return false;
  setLifeTime(kLifeTime);
  if (CardSprite* card = targetCard()) card->setCardActiveState(true);
  return true;
}

void GameEffectActive::onExit() {
  // The base call delays its release of the target, so targetCard still works below.
  GameEffect::onExit();
  if (CardSprite* card = targetCard()) card->setCardActiveState(false);
}
