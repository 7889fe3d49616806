/*
 * Heals the owner by a fixed amount, with no spread roll, when the chance succeeds.
 */
#include "cardbattle/skill/active/ActiveSkillHealSelf.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillHealSelf::exec(CardBattle*) {
  // An owner at full HP stops the skill here, so no effect is posted for it.
  if (!ReadyToRun() || !Chance(Param(kChance)) || m_owner->IsFullHp() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
  m_owner->ReceiveHeal(Param(kHeal));
}

}  // namespace cardbattle
