/*
 * Turns raw touches into press, click and long-press events. touchBegan resets the state of the
 * press and starts the timer, touchMoved can only mark the press as moved, and execPress or
 * touchEnded then decides what is sent. The moved mark rules out both the click and the long
 * press.
 */
#include "ui/widget/CGPressControl.h"

#include "engine/control/ScrollView.h"
#include "engine/input/Touch.h"

bool CGPressControl::IsInClippingViews(const zivo::Touch* touch) const {
  // Goes through all ancestors, since with nested scroll views a single clipping one that does not
  // contain the touch is enough to refuse it.
  for (const zivo::Node* node = getParent(); node; node = node->getParent()) {
    auto* view = dynamic_cast<const zivo::ScrollView*>(node);
    if (view && view->isClippingToBounds() && !view->getViewRect().containsPoint(touch->getLocation()))
      return false;
  }
  return true;
}

bool CGPressControl::touchBegan(zivo::Touch* touch) {
  if (!IsPressInside(touch) || !isEnabled() || !hasVisibleParents() || !IsInClippingViews(touch))
    return false;
  setHighlighted(true);
  m_pushed = true;
  sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_DOWN);
  m_touchStart = touch->getLocation();
  m_moved = false;
  m_pressTime = 0;
  m_longPressFired = false;
  if (m_longPressEnabled) schedule(&CGPressControl::execPress);
  return true;
}

void CGPressControl::touchMoved(zivo::Touch* touch) {
  if (!isEnabled() || !m_pushed || IgnoresMoves()) return;
  // Squared distances avoid a square root: a move of (6, 8) gives 100 and is still a click, (8, 8)
  // gives 128 and is not. The mark stays set even if the finger comes back.
  if (!IsPressInside(touch) ||
      m_touchStart.distanceSquared(touch->getLocation()) > kMoveThreshold * kMoveThreshold) {
    m_moved = true;
  }
}

void CGPressControl::execPress(float dt) {
  m_pressTime += dt;
  if (m_longPressEnabled && m_pressTime + kTimeTolerance >= kLongPressSeconds && !m_moved) {
    StopPressTimer();
    m_longPressFired = true;
    sendActionsForControlEvents(E_CONTROL_EVENT_LONG_PRESS);
  }
}

void CGPressControl::touchEnded(zivo::Touch* touch) {
  setHighlighted(false);
  m_pushed = false;
  // The timer stops at every release: a release of a widget whose click is off must not be followed by a
  // long press.
  StopPressTimer();
  m_touchStart = zivo::Vec2();
  if (m_longPressFired || !m_clickEnabled) return;
  // The position is tested again because touchMoved may have been ignoring moves, which leaves
  // m_moved false for a finger that slid off.
  sendActionsForControlEvents(IsPressInside(touch) && !m_moved ? zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE
                                                               : zivo::E_CONTROL_EVENT_TOUCH_UP_OUTSIDE);
}

void CGPressControl::touchCancelled(zivo::Touch*) {
  setHighlighted(false);
  m_pushed = false;
  StopPressTimer();
  sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_CANCEL);
}

void CGPressControl::StopPressTimer() {
  if (isScheduled(&CGPressControl::execPress)) unschedule(&CGPressControl::execPress);
}
