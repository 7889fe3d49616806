#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Fixed or percentage damage, magic or past every defence, to random defending cards.
class ActiveSkillMultiDamageEx : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
