#include "ui/widget/CGFrameAnimation.h"

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

zivo::Sprite* CGFrameAnimation::FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                          bool speedScaled) {
  zivo::Sprite* sprite = zivo::Sprite::create();
  if (sprite == nullptr) return nullptr;
  zivo::SpriteFrameCache* cache = zivo::SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile(CGTextFormatter::Format(kSheetFormat, name),
                                 CGTextFormatter::Format(kTextureFormat, name));
  zivo::Animation* animation = zivo::Animation::create();
  for (int i = 1; i <= frames; ++i) {
    std::string frame = CGTextFormatter::Format(kFrameFormat, name, i);
    if (!animation->addSpriteFrameWithFrameName(frame)) {
      GameCommon::GameLog("effect file not exists: %s", frame.c_str());
      break;
    }
  }
  if (speedScaled)
    delayPerFrame = CGPlayerClientInfoManager::Instance()->BattleSpeedTimeAdjust(delayPerFrame);
  animation->setDelayPerUnit(delayPerFrame);
  if (animation->getFrames().empty()) return sprite;
  zivo::Animate* animate = zivo::Animate::create(animation);
  if (loop) {
    sprite->runAction(zivo::RepeatForever::create(animate));
  } else {
    sprite->runAction(animate);
  }
  return sprite;
}
