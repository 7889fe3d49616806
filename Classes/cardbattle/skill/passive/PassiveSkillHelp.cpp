/*
 * Marks an accepted trigger as a success and does nothing else.
 */
#include "cardbattle/skill/passive/PassiveSkillHelp.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillHelp::onTrigger(Card* card) {
  if (AcceptTrigger(card)) m_success = true;
}

}  // namespace cardbattle
