#pragma once

#include "battle/GameEffectLayout.h"

// The cooperation attack on its caster: the layout's sequence 0 starts at once with a tween of S(1.5), and
// the effect shows only after S(1.5), when the cooperating cards' effects have arrived.
class GameEffectCoopreteCasterEffect : public GameEffectLayout {
 public:
  static constexpr float kShowAfter = 1.5f;

  static GameEffectCoopreteCasterEffect* create(zivo::Node* target);

  void startEffect(float dt);

 private:
  bool init(zivo::Node* target);
};
