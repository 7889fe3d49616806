#include "cardbattle/skill/passive/PassiveSkillAttackDrainHpToWall.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

PassiveSkillAttackDrainHpToWall::PassiveSkillAttackDrainHpToWall() : PassiveSkill(343) {}

void PassiveSkillAttackDrainHpToWall::onTrigger(Card* target) {
  if (!AcceptTrigger(target)) return;
  Collect(target);
  m_success = Chance(Param(0));
}

void PassiveSkillAttackDrainHpToWall::exec(CardBattle* battle) {
  bool ready = BeginExec(battle);
  // Every run takes its own attack's damage, whether or not the chance succeeded.
  m_value = TakeFirstDamage();
  if (!ready || !m_success) return;
  GameEventEffect::Post(EffectCode(), m_owner);
  OwnSide()->PlayerReceiveHeal(MulDiv(Param(0), m_value, 100));
}

}  // namespace cardbattle
