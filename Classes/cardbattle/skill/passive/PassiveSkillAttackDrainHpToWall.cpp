#include "cardbattle/skill/passive/PassiveSkillAttackDrainHpToWall.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillAttackDrainHpToWall::onTrigger(Card* target) {
  PassiveSkill::onTrigger(target);
  Collect(target);
  m_success = HasClassParams() && Chance(Param(kPercent));
}

void PassiveSkillAttackDrainHpToWall::exec(CardBattle* battle) {
  PassiveSkill::exec(battle);
  // Only a successful run takes a damage entry: after a failed chance the entry waits for the next success,
  // as the server's re-run of the battle does.
  if (!m_success) return;
  m_value = TakeFirstDamage();
  if (m_owner == nullptr || !HasClassParams()) return;
  GameEventEffect::Post(EffectCode(), m_owner);
  OwnSide()->PlayerReceiveHeal(MulDiv(Param(kPercent), m_value, 100));
}

}  // namespace cardbattle
