#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/scene/Sprite.h"

// The number badge of the hub buttons: "UI/MainMenu/NotificationBak.png" with the count in
// "fonts/number1.fnt" at (17, 18), the count as a number for 1 to 9 and "N" from 10 on. Node names for tests:
// the badge's label is "badgeNumber".
class CGNumberBadge : public zivo::Sprite {
 public:
  static constexpr const char* kImage = "UI/MainMenu/NotificationBak.png";
  static constexpr const char* kFont = "fonts/number1.fnt";
  static constexpr float kLabelX = 17;
  static constexpr float kLabelY = 18;
  static const zivo::Color3B kColor;

  // The badge's text: empty below 1, "N" from 10.
  static std::string Text(int count);
  // Null when the picture is missing. `labelScale` scales the number.
  static CGNumberBadge* create(int count, float labelScale = 1);
  using zivo::Sprite::init;
  bool init(int count, float labelScale);
  // Replaces the number.
  void SetCount(int count);
  // Keeps `badge` on `parent` showing `count`: made on first need, anchored at its lower left corner at
  // `position`, its number replaced afterwards, removed (and `badge` cleared) for a count below 1.
  static void Show(CGNumberBadge*& badge, zivo::Node* parent, int count, const zivo::Vec2& position,
                   float labelScale, const char* name);

 private:
  CGNumberBadge() = default;
  zivo::Node* m_label = nullptr;
  float m_labelScale = 1;
};
