/*
 * The trigger records in m_success whether the dead card was on the other side; exec then raises
 * the owner's HP limit or attack, if the owner is still on the field.
 */
#include "cardbattle/skill/passive/PassiveSkillPowerupDie.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillPowerupDie::onTrigger(Card* dead) {
  PassiveSkill::onTrigger(dead);
  m_success = dead != nullptr && dead->m_owner != OwnSide();
}

void PassiveSkillPowerupDie::exec(CardBattle* battle) {
  // Kept: without the success flag the trigger would decide nothing at all.
  if (!BeginExec(battle) || !m_success || !m_owner->IsOnField() || !CheckParamCount()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, {m_owner});
  // The percentage is taken of the base stat: p0 = 10 on a base attack of 200 adds 20, while with
  // p1 = 0 it adds 10.
  bool percent = Param(kPercent) != 0;
  if (Param(kRaisesHp) != 0) {
    m_owner->HpMaxChange(AmountOrPercent(Param(kAmount), percent, m_owner->m_baseHp));
  } else {
    m_owner->AttackChange(AmountOrPercent(Param(kAmount), percent, m_owner->m_baseAttack));
  }
}

}  // namespace cardbattle
