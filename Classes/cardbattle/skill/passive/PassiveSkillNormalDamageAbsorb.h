#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Blocks an attack on a chance and turns a share of it into HP or attack.
class PassiveSkillNormalDamageAbsorb : public PassiveSkill {
 public:
  PassiveSkillNormalDamageAbsorb();
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 protected:
  explicit PassiveSkillNormalDamageAbsorb(bool retestOnExec);
  // With four parameters p3 = 0 spares only male and p3 = 1 only female attackers; no attacker is never
  // spared.
  bool GenderAllows(const Card* other) const;

  bool m_retestOnExec = false;

 private:
  // The definition's parameters, by position.
  enum : size_t { kAbsorbPercent = 0, kChance = 1, kHeals = 2, kGender = 3 };
};

}  // namespace cardbattle
