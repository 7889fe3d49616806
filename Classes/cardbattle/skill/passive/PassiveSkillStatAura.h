#pragma once

#include "cardbattle/skill/PassiveSkillAura.h"

namespace cardbattle {

// Base of the auras that raise a stat of the own field cards while the owner is on the field.
class PassiveSkillStatAura : public PassiveSkillAura {
 public:
  void exec(CardBattle* battle) override;
  void onTriggerNewMember(Card* card) override;

 protected:
  enum Stat { E_STAT_ATTACK, E_STAT_HP };
  explicit PassiveSkillStatAura(Stat stat) : m_stat(stat) {}

 private:
  // The definition's parameters, by position.
  enum : size_t { kAmount = 0, kPercent = 1, kSameFaction = 2 };
  // p0, or p0 percent of the card's base stat when p1 is set.
  int AmountFor(const Card* card) const;
  void Change(Card* card, int amount) const;

  Stat m_stat;
};

}  // namespace cardbattle
