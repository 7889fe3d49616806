#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// A one-turn attack bonus of a share of the attack, against a card.
class ActiveSkillCritical : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
