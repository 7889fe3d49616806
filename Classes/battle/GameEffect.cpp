/*
 * Runs the common life of a battle effect: set-up on a target, a countdown per frame, a hook in
 * the first step, and removal at the end. initWithTarget schedules exec, and exec drives the rest.
 * The target is a plain pointer until onEnter takes a hold on it, which onExit gives up again.
 */
#include "battle/GameEffect.h"

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGFrameAnimation.h"
#include "ui/widget/CardSprite.h"

bool GameEffect::initWithTarget(zivo::Node* target) {
  if (!Node::init()) return false;
  schedule(&GameEffect::exec);
  m_lifeTime = kDefaultLifeTime;
  m_target = target;
  m_started = false;
  m_refreshCard = true;
  if (target != nullptr) {
    const zivo::Size& size = target->getContentSize();
    setPosition(size.width / 2, size.height / 2);
  }
  m_param = -1;
  return true;
}

// The scaling happens once, at this call: 0.5 s becomes 0.35 s at speed 1 and 0.25 s at speed 2. A
// later change of speed does not touch a running effect.
void GameEffect::setLifeTime(float seconds) { m_lifeTime = BattleSpeedTimeAdjust(seconds); }

float GameEffect::BattleSpeedTimeAdjust(float seconds) {
  return CGPlayerClientInfoManager::Instance()->BattleSpeedTimeAdjust(seconds);
}

CardSprite* GameEffect::targetCard() const { return dynamic_cast<CardSprite*>(m_target); }

// The step that uses up the time still returns, and the next one removes the effect. With 0.5 s
// left and steps of 0.2 s, the fourth step removes it. A lifetime of zero or less at the start
// skips execFirstTime.
void GameEffect::exec(float dt) {
  if (m_lifeTime > 0) {
    m_lifeTime -= dt;
    if (!m_started) {
      m_started = true;
      execFirstTime();
    }
    return;
  }
  stopAllActions();
  // Removal may free this effect, so the target is copied to a local holder first and no member is
  // read afterwards.
  Zivo2dPtr<zivo::Node> target = m_target;
  removeFromParentAndCleanup(true);
  if (auto* card = dynamic_cast<CardSprite*>(target.get())) card->CheckDied();
}

void GameEffect::execFirstTime() {
  // The flag is read in the first step, so setRefreshCard must be called before then. An override
  // that does not call this method also drops the card refresh.
  if (!m_refreshCard) return;
  if (CardSprite* card = targetCard()) card->updateCardValues(false);
}

void GameEffect::onEnter() {
  Node::onEnter();
  // When the effect is a child of its target, this makes the two hold each other; the reset in
  // onExit breaks that circle.
  m_heldTarget = m_target;
}

void GameEffect::onExit() {
  Node::onExit();
  // The hold ends with the frame, so a subclass's exit handler may still reach the target.
  if (zivo::Node* held = m_heldTarget.get()) {
    held->retain();
    held->autorelease();
    m_heldTarget.reset();
  }
}

zivo::Sprite* GameEffect::createAnimationEffectByFiles(const std::string& name, int frames,
                                                       float delayPerFrame, bool loop, bool speedScaled) {
  return CGFrameAnimation::FromFiles(name, frames, delayPerFrame, loop, speedScaled);
}

zivo::Sprite* GameEffect::createAnimationEffectByPlist(const std::string& name, int frames,
                                                       float delayPerFrame, bool loop, bool speedScaled) {
  return CGFrameAnimation::FromSheet(name, frames, delayPerFrame, loop, speedScaled);
}

zivo::Sprite* GameEffect::createAnimationEffectByPlist(const std::string& name, int frames,
                                                       float delayPerFrame, bool loop,
                                                       const std::vector<int>& repeats, bool speedScaled) {
  return CGFrameAnimation::FromSheet(name, frames, delayPerFrame, loop, repeats, speedScaled);
}

zivo::Sprite* GameEffect::createFadeEffect(const std::string& image) {
  const float t = BattleSpeedTimeAdjust(1.0f);
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (sprite == nullptr) return nullptr;
  // The two actions run side by side, and the pause is not scaled. At speed 1, t is 0.7 s: the
  // rise ends at 0.7 s, while the fade runs from 0.5 s to 0.85 s.
  sprite->runAction(
      zivo::Sequence::create(zivo::DelayTime::create(kFadePause), zivo::FadeOut::create(t * 0.5f)));
  sprite->runAction(zivo::MoveBy::create(t, zivo::Vec2(0, kFadeRise)));
  return sprite;
}
