#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Plants bombs on random enemy cards.
class ActiveSkillBomb : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
