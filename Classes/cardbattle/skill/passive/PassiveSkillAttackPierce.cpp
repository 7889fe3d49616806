/*
 * Passes a share of the damage the owner's attack dealt on to the defending player.
 */
#include "cardbattle/skill/passive/PassiveSkillAttackPierce.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillAttackPierce::onTrigger(Card* target) {
  PassiveSkill::onTrigger(target);
  Collect(target);
  m_success = true;
}

void PassiveSkillAttackPierce::exec(CardBattle* battle) {
  bool ready = BeginExec(battle);
  // Taken before the checks, so a run that stops early still uses up its entry and the next run
  // does not read it.
  m_value = TakeFirstDamage();
  if (!ready || !CheckParamCount()) return;
  GameEventEffect::Post(EffectCode(), nullptr);
  battle->m_defender->PlayerReceiveDamage(MulDiv(m_value, Param(kPiercePercent), 100));
}

}  // namespace cardbattle
