/*
 * Heals the owner from its attack power, whatever damage the attack dealt.
 */
#include "cardbattle/skill/passive/PassiveSkillHealAfterAttack.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillHealAfterAttack::onTrigger(Card* card) { PassiveSkill::onTrigger(card); }

void PassiveSkillHealAfterAttack::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount() || !m_owner->isCardCanAttack() || !m_owner->IsOnField() ||
      m_owner->IsFullHp())
    return;
  // Rolled last, so an owner with full HP or off the field uses no roll.
  if (!Chance(Param(kChance))) return;
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
  // An attack power of 400 at 25 percent heals 100.
  m_owner->ReceiveHeal(MulDiv(m_owner->GetAttackPower(), Param(kHealPercent), 100));
}

}  // namespace cardbattle
