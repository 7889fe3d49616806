/*
 * Turns raw touches into button state and control events. touchBegan claims a touch and records
 * where it started, touchMoved follows it and marks it as moved once it strays too far, and
 * touchEnded reports a click or an outside release from that mark and the final position. One
 * sound player is shared by all buttons.
 */
#include "ui/widget/CGControlButton.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scale9Sprite.h"

namespace {
CGControlButton::SoundEffectPlayer& soundEffectPlayer() {
  // Created on first use and empty until SetSoundEffectPlayer is called, which is why touchEnded
  // tests it before calling.
  static CGControlButton::SoundEffectPlayer player;
  return player;
}
}  // namespace

CGControlButton* CGControlButton::create() { return CreateAs<CGControlButton>(); }

CGControlButton* CGControlButton::create(zivo::Node* label, zivo::Scale9Sprite* background) {
  return CreateAs<CGControlButton>(label, background);
}

CGControlButton* CGControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  return CreateAs<CGControlButton>(title, fontName, fontSize);
}

CGControlButton* CGControlButton::create(zivo::Scale9Sprite* background) { return CreateAs<CGControlButton>(background); }

CGControlButton* CGControlButton::CreateWithImages(const std::string& normal, const std::string& pressed,
                                                   const std::string& disabled) {
  CGControlButton* button = create();
  if (!button) return nullptr;
  // The pressed picture serves two states. The pairs hold references to the parameters, so the
  // table must not outlive this call.
  const std::pair<const std::string&, zivo::ControlState> states[] = {
      {normal, zivo::E_CONTROL_STATE_NORMAL},
      {pressed, zivo::E_CONTROL_STATE_HIGHLIGHTED},
      {pressed, zivo::E_CONTROL_STATE_SELECTED},
      {disabled, zivo::E_CONTROL_STATE_DISABLED},
  };
  for (const auto& [image, state] : states) {
    // An empty name, or a picture that cannot be made, leaves that state without a background of
    // its own.
    if (image.empty()) continue;
    if (auto* sprite = zivo::Scale9Sprite::create(image)) button->setBackgroundSpriteForState(sprite, state);
  }
  button->setAdjustBackgroundImage(false);
  button->setZoomOnTouchDown(false);
  return button;
}

void CGControlButton::SetSoundEffectPlayer(SoundEffectPlayer player) { soundEffectPlayer() = std::move(player); }

bool CGControlButton::touchBegan(zivo::Touch* touch) {
  if (!isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) return false;
  setPushed(true);
  setHighlighted(true);
  sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_DOWN);
  setStartPoint(touch->getLocation());
  setMoved(false);
  return true;
}

void CGControlButton::touchMoved(zivo::Touch* touch) {
  if (!isEnabled() || !isPushed() || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  bool inside = isTouchInside(touch);
  // Compares squares to avoid a root. A drag of (6, 8) gives 100, which is not above the limit;
  // (7, 8) gives 113 and marks the touch as moved. Nothing here takes the mark back before the
  // next touchBegan.
  if (getStartPoint().distanceSquared(touch->getLocation()) > kMoveThreshold * kMoveThreshold) setMoved(true);
  if (inside && !isMoved()) {
    if (!isHighlighted()) {
      setHighlighted(true);
      sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_ENTER);
    } else if (!isEnableTouchMove()) {
      sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_INSIDE);
    }
  } else if (inside) {
    if (isHighlighted()) {
      setHighlighted(false);
      sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_EXIT);
    }
  } else if (isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_EXIT);
  } else if (!isEnableTouchMove()) {
    sendActionsForControlEvents(zivo::E_CONTROL_EVENT_DRAG_OUTSIDE);
  }
}

void CGControlButton::touchEnded(zivo::Touch* touch) {
  // State is reset before the events go out, so handlers see a button that is no longer pushed or
  // highlighted.
  setPushed(false);
  setHighlighted(false);
  if (isTouchInside(touch) && !isMoved()) {
    if (soundEffectPlayer()) soundEffectPlayer()(kClickSoundEffect);
    sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  } else {
    sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_UP_OUTSIDE);
  }
  // Runs after the handlers, so the button must still exist when they return.
  setStartPoint(zivo::Vec2());
}

void CGControlButton::touchCancelled(zivo::Touch*) {
  setPushed(false);
  setHighlighted(false);
  sendActionsForControlEvents(zivo::E_CONTROL_EVENT_TOUCH_CANCEL);
}
