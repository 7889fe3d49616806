/*
 * Picks an enemy hand card by the hand rule and adds turns to its wait, after a single chance
 * roll.
 */
#include "cardbattle/skill/active/ActiveSkillCdIncrease.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCdIncrease::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  Card* card = ChooseHandCard(EnemySide(), Param(kHandRule));
  if (card == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {card});
  // Resistance is tested after the effect is posted, so a resisting card still shows it.
  if (card->CheckCanBeMagic(nullptr, -1)) card->changePrepareTurns(Param(kTurns));
}

}  // namespace cardbattle
