#include "cardbattle/skill/active/ActiveSkillSingleDamage.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillSingleDamage::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(3))) return;
  Card* target = Param(2) != 0 ? EnemySide()->ChooseOneCardInField() : OppositeCard();
  if (target == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  target->BeginReceiveMagicDamage(m_owner, Add32(Param(0), Roll(Param(1))));
}

}  // namespace cardbattle
