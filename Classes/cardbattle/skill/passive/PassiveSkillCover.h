#pragma once

#include "cardbattle/battle/CardList.h"
#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// On a chance a partner card takes the hit instead of the owner, perhaps reduced.
class PassiveSkillCover : public PassiveSkill {
 public:
  void onTrigger(Card* card) override;

 protected:
  // Up to `count` other own field cards: of the owner's faction when p1 is set.
  CardList ChoosePartners(int count);

 private:
  // The definition's parameters, by position.
  enum : size_t { kChance = 0, kSameFaction = 1, kReductionPercent = 2 };
};

}  // namespace cardbattle
