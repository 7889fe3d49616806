#pragma once

#include <string>

class CGControlButton;

// The battle screen's buttons: an empty title in "Thonburi" 24 over the images "<prefix>1.png" (normal),
// "<prefix>2.png" (highlighted and selected) and "<prefix>3.png" (disabled), no background adjustment, no
// zoom on touch-down.
class CardBattleButton {
 public:
  static CGControlButton* Create(const std::string& prefix);
  static void SetImages(CGControlButton* button, const std::string& prefix);
};
