#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// Base of the attacks that afflict the card they hit: the hit cards queue up, each run afflicts the first.
class PassiveSkillAttackAffliction : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;
  void exec(CardBattle* battle) override;

 protected:
  // The affliction of the subclass: its kind, whether its value is p0 (else 1), and whether it goes through
  // the target's magic defences.
  PassiveSkillAttackAffliction(int kind, bool valueFromParam, bool throughMagic);

 private:
  // The definition's parameters, by position.
  enum : size_t { kValue = 0 };
  int m_kind;
  bool m_valueFromParam;
  bool m_throughMagic;
};

}  // namespace cardbattle
