/*
 * Gives the owner a fixed attack bonus when the chance succeeds and there is no opposite card.
 */
#include "cardbattle/skill/active/ActiveSkillSiege.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void ActiveSkillSiege::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  // A card standing opposite ends the run, the reverse of ActiveSkillCritical.
  if (OppositeCard() != nullptr || !m_owner->isCardCanAttack() || !checkskillCondition()) return;
  GrantAttackBonus(Param(kBonus));
}

}  // namespace cardbattle
