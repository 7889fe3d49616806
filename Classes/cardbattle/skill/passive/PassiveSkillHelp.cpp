#include "cardbattle/skill/passive/PassiveSkillHelp.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

PassiveSkillHelp::PassiveSkillHelp() : PassiveSkill(339) {}

void PassiveSkillHelp::onTrigger(Card* card) {
  if (AcceptTrigger(card)) m_success = true;
}

}  // namespace cardbattle
