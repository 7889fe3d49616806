#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to random defending cards, one roll each.
class ActiveSkillMultiDamage : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
