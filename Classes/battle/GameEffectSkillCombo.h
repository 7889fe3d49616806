#pragma once

#include "battle/GameEffect.h"

// The combo counter (effect type 66): the combo animation and, for a parameter p above 0, up to five red
// copies of the number p / 100 that rise one after another, as many as p mod 100 says.
class GameEffectSkillCombo : public GameEffect {
 public:
  static constexpr float kLifeTime = 2.5f;
  static constexpr int kMaxNumbers = 5;
  static constexpr const char* kNumberFont = "fonts/number.fnt";

  static GameEffectSkillCombo* create(zivo::Node* target, int param);

 private:
  bool init(zivo::Node* target, int param);
  void AddNumbers(int count, int number);
};
