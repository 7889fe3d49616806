/*
 * Starts a fade on the target itself and then only waits out its lifetime.
 */
#include "battle/GameEffectCardDie.h"

#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"

GameEffectCardDie* GameEffectCardDie::create(zivo::Node* target) {
  auto* effect = new GameEffectCardDie();
  return zivo::finishCreate(effect, effect->init(target));
}

bool GameEffectCardDie::init(zivo::Node* target) {
  if (!initWithTarget(target)) return false;
  setLifeTime(kLifeTime);
  // Unlike the lifetime, this duration is not scaled by battle speed.
  if (target != nullptr) target->runAction(zivo::FadeOut::create(kFadeSeconds));
  return true;
}
