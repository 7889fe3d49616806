#pragma once

#include "battle/GameEffect.h"

// A thrown die (effect types 550 Doom and 551 Lucky): the rolling die, replaced after S(1.6) by the face of
// the number thrown (1 to 6; another number is logged and shows the rolling die only).
class GameEffectSkillDice : public GameEffect {
 public:
  // What one die is drawn from.
  struct Faces {
    const char* sheet;
    const char* faceFormat;  // the face image of a number
    const char* errorLine;
  };
  static const Faces kDoom;
  static const Faces kLucky;
  static constexpr float kLifeTime = 2.6f;
  static constexpr float kRollSeconds = 1.6f;
  static constexpr float kSwapSeconds = 0.01f;

  static GameEffectSkillDice* create(zivo::Node* target, int number, const Faces& faces);

 private:
  bool init(zivo::Node* target, int number, const Faces& faces);
};
