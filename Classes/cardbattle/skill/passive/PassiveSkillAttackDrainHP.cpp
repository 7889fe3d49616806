#include "cardbattle/skill/passive/PassiveSkillAttackDrainHP.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillAttackDrainHP::onTrigger(Card* target) {
  PassiveSkill::onTrigger(target);
  Collect(target);
  m_success = true;
  // The roll is part of the table's order even though it decides nothing.
  if (HasParam(kChance)) Chance(Param(kChance));
}

void PassiveSkillAttackDrainHP::exec(CardBattle* battle) {
  bool ready = BeginExec(battle);
  m_value = TakeFirstDamage();
  if (!ready || !m_owner->IsOnField() || !CheckParamCount() || m_owner->IsFullHp()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
  m_owner->ReceiveHeal(MulDiv(m_value, Param(kDrainPercent), 100));
}

}  // namespace cardbattle
