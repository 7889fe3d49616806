#include "cardbattle/skill/active/ActiveSkillMultiHealEx.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiHealEx::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(2))) return;
  CardList targets = OwnSide()->ChooseCardsHpNotFull(Param(1));
  if (targets.empty() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) target->ReceiveHeal(AmountOrPercent(Param(0), Param(3) != 0, target->m_maxHp));
}

}  // namespace cardbattle
