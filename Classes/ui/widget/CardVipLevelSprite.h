#pragma once

#include "engine/control/Control.h"

namespace zivo {
class Sprite;
}

// The VIP level tag beside a player's name: the tag picture and the level's picture. It takes no touches and
// runs no actions (its stage entry and exit do nothing).
class CardVipLevelSprite : public zivo::Control {
 public:
  static constexpr const char* kTagImage = "UI/VipMenu/tag_vip.png";
  static constexpr const char* kLevelImageFormat = "UI/VipMenu/tag_vip%d.png";

  // Null when either picture is missing.
  static CardVipLevelSprite* create(int level);
  using zivo::Control::init;
  virtual bool init(int level);
  void changeLevel(int level);
  int GetLevel() const { return m_level; }

  void onEnter() override {}
  void onExit() override {}

 private:
  CardVipLevelSprite() = default;

  zivo::Sprite* m_tag = nullptr;
  zivo::Sprite* m_levelImage = nullptr;
  int m_level = 0;
};
