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

  void registerWithTouchDispatcher() override;

 protected:
  MessageBoxButton() = default;
};
