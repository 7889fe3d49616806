#pragma once

#include <string>

#include "ui/widget/CGControlButton.h"

// A button that stays usable above the network wait overlay: it takes its touches before the overlay.
class WebRequireButton : public CGControlButton {
 public:
  static constexpr int kTouchPriority = -2001;

  static WebRequireButton* create();
  static WebRequireButton* create(zivo::Node* label, zivo::Scale9Sprite* background);
  static WebRequireButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static WebRequireButton* create(zivo::Scale9Sprite* background);

  void registerWithTouchDispatcher() override;

 private:
  friend class CGControlButton;
  WebRequireButton() = default;
};
