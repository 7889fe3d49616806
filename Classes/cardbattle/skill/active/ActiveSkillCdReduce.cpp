/*
 * Picks an own hand card by the hand rule, shortens its wait and triggers a summon if the wait has
 * run out.
 */
#include "cardbattle/skill/active/ActiveSkillCdReduce.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCdReduce::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardBattlePlayer* own = OwnSide();
  Card* card = ChooseHandCard(own, Param(kHandRule));
  if (card == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(0), m_owner, {card});
  card->changePrepareTurns(Neg32(Param(kTurns)));
  // Must follow the change above, since it reads the new wait; the second effect is posted after
  // any summon.
  if (card->m_wait == 0) own->SummonCard();
  GameEventEffect::Post(EffectCode(1), card, {card});
}

}  // namespace cardbattle
