#pragma once

#include "cardbattle/skill/PassiveProtectSkill.h"

namespace cardbattle {

// Takes a share off an attack, on a chance, perhaps only against one faction.
class PassiveSkillReduceNormalDamage : public PassiveProtectSkill {
 public:
  void onTrigger(Card* card) override;
  int calcDamage(int damage) override;
  void exec(CardBattle* battle) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kReductionPercent = 0, kChance = 1, kFaction = 2 };
};

}  // namespace cardbattle
