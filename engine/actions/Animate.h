#pragma once

#include <cstddef>

#include "engine/actions/IntervalAction.h"

namespace zivo {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: each frame is shown from the moment its delay units before it have
// passed; the last frame stays at the end (or the frame from before comes back, when the animation asks).
class Animate : public IntervalAction {
 public:
  // Null without an animation or with no frame in it.
  static Animate* create(Animation* animation);
  ~Animate() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animation* getAnimation() const { return m_animation; }

 private:
  Animate() = default;
  void show(size_t frame);

  Animation* m_animation = nullptr;
  SpriteFrame* m_originalFrame = nullptr;
  size_t m_shown = 0;
  bool m_showing = false;
};

}  // namespace zivo
