/*
 * Adds a fixed amount to the owner's attack on each run, provided the owner is still on the field
 * by then.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackPowerupSelf.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillAttackPowerupSelf::onTrigger(Card* card) {
  PassiveSkill::onTrigger(card);
  Collect(card);
  m_success = true;
}

void PassiveSkillAttackPowerupSelf::exec(CardBattle* battle) {
  if (BeginExec(battle) && m_owner->IsOnField() && CheckParamCount()) RaiseOwnAttack(nullptr, Param(kAttack));
}

}  // namespace cardbattle
