/*
 * Heals chosen hurt cards of the own side, each by a fixed amount or by a percentage of its own HP
 * limit.
 */
#include "cardbattle/skill/active/ActiveSkillMultiHealEx.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiHealEx::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets = OwnSide()->ChooseCardsHpNotFull(Param(kCount));
  if (targets.empty() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // Worked out per target, since a percentage depends on the card: 20 percent heals 60 with
  // m_maxHp 300 and 100 with 500.
  for (Card* target : targets)
    target->ReceiveHeal(AmountOrPercent(Param(kHeal), Param(kPercent) != 0, target->m_maxHp));
}

}  // namespace cardbattle
