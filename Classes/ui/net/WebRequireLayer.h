#pragma once

#include "engine/scene/Layer.h"

namespace zivo {
class Sprite;
}

// The network wait overlay: while a main request is in flight it swallows every touch at once, stays
// invisible for the first 0.3 s, then fades in a dark mask with a loading image over 0.15 s; the image turns
// at 500 degrees a second, counter-clockwise. The root scene keeps one and attaches it for every request.
class WebRequireLayer : public zivo::Layer {
 public:
  static constexpr int kTouchPriority = -2000;
  static constexpr float kDelay = 0.3f;
  static constexpr float kFadeDuration = 0.15f;
  static constexpr float kDegreesPerSecond = 500;

  static WebRequireLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;
  void touchMoved(zivo::Touch*) override {}
  void touchEnded(zivo::Touch*) override {}
  void touchCancelled(zivo::Touch*) override {}

  void exec(float delta);

  zivo::Sprite* GetMask() const { return m_mask; }
  zivo::Sprite* GetLoading() const { return m_loading; }
  float GetElapsed() const { return m_elapsed; }

 private:
  WebRequireLayer() = default;

  zivo::Sprite* m_mask = nullptr;
  zivo::Sprite* m_loading = nullptr;
  float m_elapsed = 0;
};
