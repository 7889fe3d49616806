#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Magic damage to every defending card, one roll each.
class ActiveSkillDamageAll : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
