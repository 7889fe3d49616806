/*
 * Lets the owner attack again by resetting its attack phase, not by striking here.
 */
#include "cardbattle/skill/passive/PassiveSkillDoubleAttack.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillDoubleAttack::onTrigger(Card* card) { PassiveSkill::onTrigger(card); }

void PassiveSkillDoubleAttack::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount()) return;
  // A run that finds the flag set merely clears it, so no two in a row can grant an attack.
  if (m_skipNext) {
    m_skipNext = false;
    return;
  }
  m_skipNext = true;
  if (OppositeCard() == nullptr || !Chance(Param(kChance))) return;
  PlayActive();
  m_owner->ResetAttackPhase();
}

}  // namespace cardbattle
