/*
 * Creates a button without a title and gives it pictures for four states from one path prefix.
 * SetImages also works alone, to change the pictures of an existing button.
 */
#include "battle/CardBattleButton.h"

#include <utility>

#include "engine/scene/Scale9Sprite.h"
#include "ui/widget/CGControlButton.h"

CGControlButton* CardBattleButton::Create(const std::string& prefix) {
  CGControlButton* button = CGControlButton::create("", "Thonburi", 24);
  if (!button) return nullptr;
  SetImages(button, prefix);
  button->setAdjustBackgroundImage(false);
  button->setZoomOnTouchDown(false);
  return button;
}

void CardBattleButton::SetImages(CGControlButton* button, const std::string& prefix) {
  if (!button) return;
  const std::pair<const char*, zivo::ControlState> states[] = {
      {"1.png", zivo::E_CONTROL_STATE_NORMAL},
      {"2.png", zivo::E_CONTROL_STATE_HIGHLIGHTED},
      {"2.png", zivo::E_CONTROL_STATE_SELECTED},
      {"3.png", zivo::E_CONTROL_STATE_DISABLED},
  };
  // A separate sprite is made for each state, even where two share a picture. A picture that
  // cannot be made is skipped, leaving that state as it was.
  for (const auto& [suffix, state] : states) {
    if (auto* sprite = zivo::Scale9Sprite::create(prefix + suffix))
      button->setBackgroundSpriteForState(sprite, state);
  }
}
