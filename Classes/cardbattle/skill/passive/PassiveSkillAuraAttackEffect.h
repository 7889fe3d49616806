#pragma once

#include "cardbattle/skill/PassiveSkillAura.h"

namespace cardbattle {

// While the owner is on the field, attacks by own cards near it (or all of them) carry an extra skill.
class PassiveSkillAuraAttackEffect : public PassiveSkillAura {
 public:
  void exec(CardBattle* battle) override;
  bool checkPositionInAura(Card* card) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kWholeField = 1 };
};

}  // namespace cardbattle
