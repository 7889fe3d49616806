#pragma once

#include "cardbattle/skill/ActiveSkill.h"

namespace cardbattle {

// Sends the opposite card back to the top of its deck.
class ActiveSkillSendBack : public ActiveSkill {
 public:
  void exec(CardBattle* battle) override;
};

}  // namespace cardbattle
