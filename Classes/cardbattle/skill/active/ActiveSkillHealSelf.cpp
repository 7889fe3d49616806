#include "cardbattle/skill/active/ActiveSkillHealSelf.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillHealSelf::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(1)) || m_owner->IsFullHp() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
  m_owner->ReceiveHeal(Param(0));
}

}  // namespace cardbattle
