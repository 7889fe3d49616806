#pragma once

#include <string>

#include "ui/widget/CGControlButton.h"

// The button of the message boxes: served at priority -1003, before the box layers, and swallowing.
class MessageBoxButton : public CGControlButton {
 public:
  static constexpr int kTouchPriority = -1003;

  static MessageBoxButton* create();
  static MessageBoxButton* create(zivo::Node* label, zivo::Scale9Sprite* background);
  static MessageBoxButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static MessageBoxButton* create(zivo::Scale9Sprite* background);
  // A button with the background `normal` (also disabled) and `pressed` (highlighted and selected), bound to
  // `action` on touch up inside, not adjusted to its title, not zoomed, hidden.
  template <class T>
  static MessageBoxButton* createWithImages(const char* normal, const char* pressed, T* target,
                                            void (T::*action)(zivo::Ref*, unsigned)) {
    MessageBoxButton* button = createWithImages(normal, pressed);
    if (button) button->addTargetWithActionForControlEvents(target, action, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
  }
  static MessageBoxButton* createWithImages(const char* normal, const char* pressed);
  // The confirm button at (440, 56) and the cancel button at (80, 56) of a box background, bound to the
  // target's onYes and onNo, hidden. False when either cannot be made.
  template <class T>
  static bool AddYesNo(zivo::Node* box, T* target, MessageBoxButton*& yes, MessageBoxButton*& no) {
    yes = createWithImages("UI/Common/ConfirmBtn1.png", "UI/Common/ConfirmBtn2.png", target, &T::onYes);
    no = createWithImages("UI/Common/CancelBtn1.png", "UI/Common/CancelBtn2.png", target, &T::onNo);
    if (!box || !yes || !no) return false;
    Place(box, yes, no);
    return true;
  }

  // Registers at its touch priority: kTouchPriority unless set otherwise before it enters the stage.
  void registerWithTouchDispatcher() override;

 protected:
  MessageBoxButton() { setTouchPriority(kTouchPriority); }
  static void Place(zivo::Node* box, MessageBoxButton* yes, MessageBoxButton* no);
};
