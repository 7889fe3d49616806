#pragma once

#include "battle/GameEffect.h"

// The acting card's active state: the card widget stands raised while the effect is on stage (0.5 s at the
// battle speed), also when the effect leaves early with its card.
class GameEffectActive : public GameEffect {
 public:
  static constexpr float kLifeTime = 0.5f;

  static GameEffectActive* create(zivo::Node* target);

  void onExit() override;

 private:
  bool init(zivo::Node* target);
};
