#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Heals random hurt own cards by a fixed amount or a share of their HP limit.
class ActiveSkillMultiHealEx : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
