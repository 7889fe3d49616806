#pragma once

#include "core/app/CommonCallBack.h"
#include "engine/base/Vec2.h"
#include "ui/screen/CGScreenLayer.h"

// A modal pop-up: a full-screen dim mask, a swallowing touch delegate at -500 that claims every touch, and
// a root node (GetRoot) that grows out of the start point when the pop-up has entered and shrinks back into
// it on Disappear (0.2 s each way when animated). The subclass runs the close callback when it closes; the
// pop-up removes itself from its parent once it has disappeared.
class CGPopupLayer : public CGScreenLayer {
 public:
  static constexpr int kTouchPriority = -500;
  static constexpr float kRate = 5;
  static constexpr float kMinScale = 0.0001f;
  static constexpr const char* kMaskImage = "UI/Common/bgmask.png";

  ~CGPopupLayer() override;
  bool init() override;

  // Replaces the close callback; a null handler leaves none.
  template <class T>
  void SetCallback(T* target, bool (T::*handler)(void*)) {
    SetCallback(CommonCallBack(target, handler));
  }
  void SetCallback(CommonCallBack onClose);
  // The close callback; null when none is set.
  const CommonCallBack* GetCallback() const { return m_callback.getAction() ? &m_callback : nullptr; }

  void Disappear();
  float GetProgress() const { return m_progress; }
  bool IsAnimated() const { return m_animated != 0; }

  // The node that grows and shrinks; null for none.
  virtual zivo::Node* GetRoot() = 0;
  virtual void onAppeared() {}
  virtual void onBeginDisappear() {}
  virtual void onDisappeared() {}

  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;

 protected:
  explicit CGPopupLayer(bool animated);
  CGPopupLayer(bool animated, const zivo::Vec2& start);

 private:
  void execAppear(float delta);
  void execDisappear(float delta);
  void PlaceRoot();
  void Finish();

  CommonCallBack m_callback;
  zivo::Vec2 m_start{320, 480};
  zivo::Vec2 m_end;
  float m_progress = kMinScale;
  float m_animated;
};
