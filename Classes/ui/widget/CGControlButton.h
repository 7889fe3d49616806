#pragma once

#include <functional>
#include <string>

#include "engine/base/Create.h"
#include "engine/control/ControlButton.h"

// The push button of every screen. Its click is a release inside; on a button whose touch-move switch is on
// (buttons in scroll views and menu bars) a touch dragged more than 10 points from where it went down is no
// click. A click plays sound effect 0 before the touch-up-inside handlers run. Every factory answers null when
// the button cannot be made (for example without a background).
class CGControlButton : public zivo::ControlButton {
 public:
  static constexpr float kMoveThreshold = 10;
  static constexpr int kClickSoundEffect = 0;

  static CGControlButton* create();
  static CGControlButton* create(zivo::Node* label, zivo::Scale9Sprite* background);
  static CGControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static CGControlButton* create(zivo::Scale9Sprite* background);
  // The button of most screens: the pictures of the normal state, of the highlighted and selected states, and
  // of the disabled state (empty: none), without background adjustment or zoom on touch.
  static CGControlButton* CreateWithImages(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled = "");

  bool touchBegan(zivo::Touch* touch) override;
  void touchMoved(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;
  void touchCancelled(zivo::Touch* touch) override;

  // Plays a sound effect by its number; start-up points it at the sound manager. Empty: no sound.
  using SoundEffectPlayer = std::function<void(int effect)>;
  static void SetSoundEffectPlayer(SoundEffectPlayer player);

 protected:
  CGControlButton() = default;

  // The four factories for a subclass that differs only in how it registers for touches.
  template <class T>
  static T* CreateAs() {
    auto* button = new T();
    return zivo::finishCreate(button, button->init());
  }
  template <class T>
  static T* CreateAs(zivo::Node* label, zivo::Scale9Sprite* background) {
    auto* button = new T();
    return zivo::finishCreate(button, button->initWithLabelAndBackgroundSprite(label, background));
  }
  template <class T>
  static T* CreateAs(const std::string& title, const std::string& fontName, float fontSize) {
    auto* button = new T();
    return zivo::finishCreate(button, button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
  }
  template <class T>
  static T* CreateAs(zivo::Scale9Sprite* background) {
    auto* button = new T();
    return zivo::finishCreate(button, button->initWithBackgroundSprite(background));
  }
};
