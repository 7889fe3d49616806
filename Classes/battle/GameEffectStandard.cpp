/*
 * Builds a picture-only effect from one table row. init stores the row, and AddPicture,
 * execFirstTime and onExit read it again later, so the row has to outlive the effect. Besides the
 * pictures, the row decides whether the target is raised and what the first step updates on the
 * card.
 */
#include "battle/GameEffectStandard.h"

#include "battle/GameEffectClassInfo.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CardSprite.h"

GameEffectStandard* GameEffectStandard::create(zivo::Node* target, const GameEffectClassInfo* info,
                                               int param) {
  if (info == nullptr) return nullptr;
  auto* effect = new GameEffectStandard();
  return zivo::finishCreate(effect, effect->init(target, info, param));
}

bool GameEffectStandard::init(zivo::Node* target, const GameEffectClassInfo* info, int param) {
  if (!initWithTarget(target)) return false;
  // Must be set before AddPicture, which takes the scale and turn from it.
  m_info = info;
  m_param = param;
  m_lifeTime = info->lifetime.Seconds();
  // The target is null when an effect is built only to fill the caches.
  if (info->raisesTarget && target != nullptr) target->setZOrder(kRaisedZOrder);
  AddPicture(info->picture, info->offset);
  // The row's offset moves the first picture only; the second stays at the origin.
  AddPicture(info->second, zivo::Vec2());
  return true;
}

void GameEffectStandard::AddPicture(const GameEffectPicture& picture, const zivo::Vec2& offset) {
  zivo::Sprite* sprite = nullptr;
  switch (picture.source) {
    case GameEffectPicture::E_NONE:
      return;
    case GameEffectPicture::E_SHEET:
      // The repeats are a bare array, so repeatCount must match its length.
      sprite = picture.repeats == nullptr
                   ? createAnimationEffectByPlist(picture.name, picture.frames, picture.delayPerFrame,
                                                  picture.loop, picture.speedScaled)
                   : createAnimationEffectByPlist(
                         picture.name, picture.frames, picture.delayPerFrame, picture.loop,
                         std::vector<int>(picture.repeats, picture.repeats + picture.repeatCount),
                         picture.speedScaled);
      break;
    case GameEffectPicture::E_FILES:
      sprite = createAnimationEffectByFiles(picture.name, picture.frames, picture.delayPerFrame, picture.loop,
                                            picture.speedScaled);
      break;
    case GameEffectPicture::E_CAPTION:
      sprite = createFadeEffect(picture.name);
      break;
  }
  if (sprite == nullptr) return;
  sprite->setScale(m_info->scale);
  sprite->setPosition(offset);
  sprite->setFlipX(m_info->turn == GameEffectClassInfo::E_TURN_MIRROR);
  sprite->setFlipY(m_info->turn == GameEffectClassInfo::E_TURN_UPSIDE_DOWN);
  addChild(sprite);
}

void GameEffectStandard::execFirstTime() {
  if (m_info->firstStep == GameEffectClassInfo::E_REFRESH_VALUES) {
    GameEffect::execFirstTime();
    return;
  }
  // Rows without E_REFRESH_VALUES skip the base step and update only the prepare turns, unless
  // refreshing was switched off.
  if (!m_refreshCard) return;
  if (CardSprite* card = targetCard()) card->UpdatePrepareTurns();
}

void GameEffectStandard::onExit() {
  if (m_info->raisesTarget) {
    // The order before the raise is not kept; 0 is taken as the normal one.
    if (zivo::Node* parent = getParent()) parent->setZOrder(0);
  }
  GameEffect::onExit();
}
