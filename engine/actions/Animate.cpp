/*
 * Turns the progress of an interval action into the frame to show. Starting keeps the sprite's
 * display frame, update() works out a frame index from loops and delay units for show() to set,
 * and stopping puts the kept frame back when the animation asks.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace zivo {

Animate* Animate::create(Animation* animation) {
  if (!animation || animation->getFrames().empty()) return nullptr;
  auto* animate = new Animate();
  assignRetained(animate->m_animation, animation);
  animate->setDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
  return finishCreate(animate, true);
}

Animate::~Animate() {
  releaseAndClear(m_animation);
  releaseAndClear(m_originalFrame);
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Forgets the last index, so that the first update sets its frame even if the previous run ended
  // on the same one.
  m_showing = false;
  releaseAndClear(m_originalFrame);
  if (auto* sprite = dynamic_cast<Sprite*>(target))
    assignRetained(m_originalFrame, sprite->getDisplayFrame());
}

void Animate::stop() {
  if (m_animation->getRestoreOriginalFrame() && m_originalFrame) {
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setDisplayFrame(m_originalFrame);
  }
  IntervalAction::stop();
}

void Animate::show(size_t frame) {
  if (m_showing && m_shown == frame) return;
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (!sprite) return;
  sprite->setDisplayFrame(m_animation->getFrames()[frame].spriteFrame);
  m_shown = frame;
  m_showing = true;
}

void Animate::update(float t) {
  const auto& frames = m_animation->getFrames();
  if (t >= 1) {
    show(frames.size() - 1);
    return;
  }
  unsigned loops = m_animation->getLoops() > 0 ? m_animation->getLoops() : 1;
  double runs = t * loops;
  double intoRun = runs - std::floor(runs);
  double units = intoRun * m_animation->getTotalDelayUnits();
  double start = 0;
  size_t frame = 0;
  // Finds the last frame whose start is reached: with delays 1, 2, 1 and units = 1.5, the starts
  // are 0, 1, 3 and frame 1 is shown.
  for (size_t i = 0; i < frames.size(); ++i) {
    if (units + kTimeEpsilon < start) break;
    frame = i;
    start += frames[i].delayUnits;
  }
  show(frame);
}

}  // namespace zivo
