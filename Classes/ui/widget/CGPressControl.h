#pragma once

#include "engine/base/Vec2.h"
#include "engine/control/Control.h"

// The touch rule of the card, strategy and inscription widgets: touch down (1) on an accepted touch, a click
// (touch up inside, 32) on a release inside that never went more than 10 points from where it went down nor
// left the widget, touch up outside (64) otherwise, touch cancel (128), and, once long press is enabled, the
// long press (512) after 1 s of holding still, after which the release sends nothing. Moves send no event.
// Inside a scroll view that clips its content, only the part of the widget in the view takes touches.
class CGPressControl : public zivo::Control {
 public:
  static constexpr unsigned E_CONTROL_EVENT_LONG_PRESS = 512;
  static constexpr float kMoveThreshold = 10;
  static constexpr float kLongPressSeconds = 1;
  // Frame times summed in floats fall a hair short of whole seconds.
  static constexpr float kTimeTolerance = 1e-4f;

  void EnableLongPress(bool enabled) { m_longPressEnabled = enabled; }
  bool IsLongPressEnabled() const { return m_longPressEnabled; }
  // Without the click switch a release sends nothing (the long press still fires).
  void SetClickEnabled(bool enabled) { m_clickEnabled = enabled; }
  bool IsClickEnabled() const { return m_clickEnabled; }
  bool IsPushed() const { return m_pushed; }
  bool IsTouchMoved() const { return m_moved; }
  bool HasLongPressFired() const { return m_longPressFired; }

  bool touchBegan(zivo::Touch* touch) override;
  void touchMoved(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;
  void touchCancelled(zivo::Touch* touch) override;

 protected:
  CGPressControl() = default;
  // Whether the touch lies on the part of the widget that takes touches.
  virtual bool IsPressInside(const zivo::Touch* touch) const { return isTouchInside(touch); }
  // Moves are ignored while this holds (the card and strategy widgets while selected).
  virtual bool IgnoresMoves() const { return false; }
  void execPress(float dt);

 private:
  // Whether the touch lies inside the view of every clipping scroll view the widget sits in.
  bool IsInClippingViews(const zivo::Touch* touch) const;
  void StopPressTimer();

  bool m_pushed = false;
  bool m_moved = false;
  bool m_longPressFired = false;
  bool m_longPressEnabled = false;
  bool m_clickEnabled = true;
  zivo::Vec2 m_touchStart;
  float m_pressTime = 0;
};
