#include "cardbattle/skill/passive/PassiveSkillAttackPowerupSelf.h"

#include "cardbattle/battle/Card.h"

namespace cardbattle {

void PassiveSkillAttackPowerupSelf::onTrigger(Card* card) {
  if (!AcceptTrigger(card)) return;
  Collect(card);
  m_success = true;
}

void PassiveSkillAttackPowerupSelf::exec(CardBattle* battle) {
  if (BeginExec(battle) && m_owner->IsOnField()) RaiseOwnAttack(nullptr, Param(kAttack));
}

}  // namespace cardbattle
