/*
 * Raises the owner's HP limit or its attack, by a fixed amount or a percentage.
 */
#include "cardbattle/skill/active/ActiveSkillPowerupSelf.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillPowerupSelf::exec(CardBattle*) {
  if (!ReadyToRun() || !checkskillCondition()) return;
  bool percent = Param(kPercent) != 0;
  if (Param(kRaisesHp) != 0) {
    GameEventEffect::Post(EffectCode(0), m_owner, {m_owner});
    // A percentage refers to m_baseHp here and to m_baseAttack in the other branch, not to the
    // current limit: 10 percent of a base of 500 is 50.
    m_owner->HpMaxChange(AmountOrPercent(Param(kAmount), percent, m_owner->m_baseHp));
  } else {
    RaiseOwnAttack(m_owner, AmountOrPercent(Param(kAmount), percent, m_owner->m_baseAttack), 1);
  }
}

}  // namespace cardbattle
