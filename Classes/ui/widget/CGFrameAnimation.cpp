/*
 * Builds a sprite that plays numbered frames, taken either from a sprite sheet or from separate
 * files. Both sources fill an Animation in frame order, stop at the first frame they cannot add,
 * and hand it to Play, which sets the timing and starts the action.
 */
#include "ui/widget/CGFrameAnimation.h"

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

zivo::Sprite* CGFrameAnimation::FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                          bool speedScaled) {
  // An empty repeat list shows each frame once.
  return FromSheet(name, frames, delayPerFrame, loop, {}, speedScaled);
}

zivo::Sprite* CGFrameAnimation::FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                          const std::vector<int>& repeats, bool speedScaled) {
  zivo::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      CGTextFormatter::Format(kSheetFormat, name), CGTextFormatter::Format(kTextureFormat, name));
  zivo::Animation* animation = zivo::Animation::create();
  for (int i = 1; i <= frames; ++i) {
    // Numbers start at 1 and are padded to two digits: name "fire" and i = 3 give "fire_03.png".
    std::string frame = CGTextFormatter::Format(kFrameFormat, name, i);
    if (!animation->addSpriteFrameWithFrameName(frame)) {
      GameCommon::GameLog(kMissingFrameLine, frame.c_str());
      break;
    }
    const size_t index = static_cast<size_t>(i - 1);
    // Starts at 1 because the frame has already been added once. With 3 frames and repeats {3, 1},
    // the first is added three times and the others once, 5 units in all; at 0.1 seconds each that
    // lasts 0.5 seconds.
    for (int shown = 1; index < repeats.size() && shown < repeats[index]; ++shown)
      animation->addSpriteFrameWithFrameName(frame);
  }
  return Play(animation, delayPerFrame, loop, speedScaled);
}

zivo::Sprite* CGFrameAnimation::FromFiles(const std::string& name, int frames, float delayPerFrame, bool loop,
                                          bool speedScaled) {
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  zivo::Animation* animation = zivo::Animation::create();
  for (int i = 1; i <= frames; ++i) {
    std::string path = CGTextFormatter::Format(kFileFormat, name, i);
    // The file is looked up first, so a missing one ends the loop without an attempt to load it.
    if (!files->isFileExist(path) || !animation->addSpriteFrameWithFileName(path)) {
      GameCommon::GameLog(kMissingFrameLine, path.c_str());
      break;
    }
  }
  return Play(animation, delayPerFrame, loop, speedScaled);
}

zivo::Sprite* CGFrameAnimation::Play(zivo::Animation* animation, float delayPerFrame, bool loop,
                                     bool speedScaled) {
  zivo::Sprite* sprite = zivo::Sprite::create();
  if (sprite == nullptr) return nullptr;
  if (speedScaled)
    delayPerFrame = CGPlayerClientInfoManager::Instance()->BattleSpeedTimeAdjust(delayPerFrame);
  animation->setDelayPerUnit(delayPerFrame);
  // With no frames there is nothing to run, but the caller still gets a sprite to place; null
  // means only that the sprite itself could not be made.
  if (animation->getFrames().empty()) return sprite;
  zivo::Animate* animate = zivo::Animate::create(animation);
  if (loop) {
    sprite->runAction(zivo::RepeatForever::create(animate));
  } else {
    // The sprite stays in place after a single run; nothing here removes it.
    sprite->runAction(animate);
  }
  return sprite;
}
