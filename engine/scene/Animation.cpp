/*
 * Collects sprite frames with their lengths and keeps the sum of delay units in step, so that the
 * duration is a plain product. Every way of adding a frame goes through addSpriteFrame, which does
 * the retaining.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace zivo {

Animation* Animation::create() {
  auto* animation = new Animation();
  return finishCreate(animation, true);
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  return animation;
}

Animation::~Animation() {
  // One release per entry balances the retain of each add, also for a frame added twice.
  for (Frame& frame : m_frames) frame.spriteFrame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
  // A null frame or a length of zero or less is dropped silently. Three frames of 1 unit at 0.2
  // seconds last 0.6.
  if (!frame || delayUnits <= 0) return;
  frame->retain();
  m_frames.push_back({frame, delayUnits});
  m_totalDelayUnits += delayUnits;
}

bool Animation::addSpriteFrameWithFileName(const std::string& filename) {
  SpriteFrame* frame = SpriteFrame::create(filename);
  // Adds nothing when the load failed, as null is ignored there.
  addSpriteFrame(frame);
  return frame != nullptr;
}

bool Animation::addSpriteFrameWithFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
  if (!frame) return false;
  addSpriteFrame(frame);
  return true;
}

}  // namespace zivo
