#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to the opposite card or a random enemy card.
class ActiveSkillSingleDamage : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
