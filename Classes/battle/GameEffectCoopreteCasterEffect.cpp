/*
 * Plays the caster's half of a cooperation attack: the layout is built at once but stays hidden
 * until a one-shot timer shows it.
 */
#include "battle/GameEffectCoopreteCasterEffect.h"

#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"

GameEffectCoopreteCasterEffect* GameEffectCoopreteCasterEffect::create(zivo::Node* target) {
  auto* effect = new GameEffectCoopreteCasterEffect();
  return zivo::finishCreate(effect, effect->init(target));
}

bool GameEffectCoopreteCasterEffect::init(zivo::Node* target) {
  if (!initWithLayout(target, kCooperationCaster)) return false;
  const float showAfter = BattleSpeedTimeAdjust(kShowAfter);
  // The animation is null when the layout could not be read; the timer below is set all the same.
  if (zivo::LayoutAnimationManager* animation = getLayoutAnimation()) animation->runSequence(0, showAfter);
  setVisible(false);
  scheduleOnce(&GameEffectCoopreteCasterEffect::startEffect, showAfter);
  return true;
}

void GameEffectCoopreteCasterEffect::startEffect(float) { setVisible(true); }
