/*
 * Creates message box buttons and places the confirm and cancel pair. createWithImages sets a
 * background per control state and returns the button hidden, so the box has to show the ones it
 * needs; the template form binds the press action. AddYesNo makes both buttons first and calls
 * Place only when the box and both buttons exist.
 */
#include "ui/messagebox/MessageBoxButton.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scale9Sprite.h"

MessageBoxButton* MessageBoxButton::create() {
  auto* button = new MessageBoxButton();
  return zivo::finishCreate(button, button->init());
}

MessageBoxButton* MessageBoxButton::create(zivo::Node* label, zivo::Scale9Sprite* background) {
  auto* button = new MessageBoxButton();
  return zivo::finishCreate(button, button->initWithLabelAndBackgroundSprite(label, background));
}

MessageBoxButton* MessageBoxButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  auto* button = new MessageBoxButton();
  return zivo::finishCreate(button, button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
}

MessageBoxButton* MessageBoxButton::create(zivo::Scale9Sprite* background) {
  auto* button = new MessageBoxButton();
  return zivo::finishCreate(button, button->initWithBackgroundSprite(background));
}

MessageBoxButton* MessageBoxButton::createWithImages(const char* normal, const char* pressed) {
  MessageBoxButton* button = create();
  if (!button) return nullptr;
  // Two pictures serve four states: a disabled button looks like a normal one, a selected one like
  // a pressed one.
  const std::pair<const char*, unsigned> states[] = {
      {normal, zivo::E_CONTROL_STATE_NORMAL},
      {normal, zivo::E_CONTROL_STATE_DISABLED},
      {pressed, zivo::E_CONTROL_STATE_HIGHLIGHTED},
      {pressed, zivo::E_CONTROL_STATE_SELECTED},
  };
  for (const auto& [image, state] : states) {
    // A picture that cannot be made leaves its state unset here; the button is still returned.
    if (auto* sprite = zivo::Scale9Sprite::create(image)) {
      button->setBackgroundSpriteForState(sprite, static_cast<zivo::ControlState>(state));
    }
  }
  button->setAdjustBackgroundImage(false);
  button->setZoomOnTouchDown(false);
  button->setVisible(false);
  return button;
}

// The inherited registration is not called, so this line alone decides the priority, read at the
// moment of registering.
void MessageBoxButton::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

// Needs all three pointers non-null, which AddYesNo checks. The confirm button stands 440 - 80 =
// 360 points to the right of the cancel button.
void MessageBoxButton::Place(zivo::Node* box, MessageBoxButton* yes, MessageBoxButton* no) {
  yes->setPosition(440, 56);
  yes->setName("yesButton");
  no->setPosition(80, 56);
  no->setName("noButton");
  box->addChild(yes);
  box->addChild(no);
}
