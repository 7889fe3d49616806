/*
 * Adds a one-turn attack bonus to the owner when the opposite card is afflicted, without a chance
 * roll.
 */
#include "cardbattle/skill/active/ActiveSkillCriticalWhenDebuff.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCriticalWhenDebuff::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  Card* opposite = OppositeCard();
  if (opposite == nullptr || !opposite->IsAfflicted() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner);
  // The parameter is the bonus itself, not a percentage of the attack as in ActiveSkillCritical.
  m_owner->AddAttackBonusOneTurn(Param(kBonus));
}

}  // namespace cardbattle
