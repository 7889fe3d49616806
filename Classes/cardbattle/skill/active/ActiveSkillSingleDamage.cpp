/*
 * Deals one magic hit to the opposite card or to one from the enemy's field.
 */
#include "cardbattle/skill/active/ActiveSkillSingleDamage.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillSingleDamage::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  // With kRandom at 0, an empty place opposite ends the run even when the enemy has other cards in
  // the field.
  Card* target = Param(kRandom) != 0 ? EnemySide()->ChooseOneCardInField() : OppositeCard();
  if (target == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  // Damage 40 and a roll of 6 make a hit of 46.
  target->BeginReceiveMagicDamage(m_owner, Add32(Param(kDamage), Roll(Param(kSpread))));
}

}  // namespace cardbattle
