#pragma once

#include "battle/GameEffect.h"

// Fades its target out over 0.5 s (its lifetime is 0.5 s at the battle speed). The catalogue builds none.
class GameEffectCardDie : public GameEffect {
 public:
  static constexpr float kLifeTime = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;

  static GameEffectCardDie* create(zivo::Node* target);

 private:
  bool init(zivo::Node* target);
};
