#pragma once

#include "cardbattle/skill/PassiveProtectSkill.h"

namespace cardbattle {

// Takes a fixed amount off an attack, on a chance.
class PassiveSkillReduceNormalDamageFix : public PassiveProtectSkill {
 public:
  void onTrigger(Card* card) override;
  int calcDamage(int damage) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kReduction = 0, kChance = 1 };
};

}  // namespace cardbattle
