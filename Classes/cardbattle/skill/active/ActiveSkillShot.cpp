/*
 * Damages one enemy card, picked by a rule from the definition, with a fixed amount or a
 * percentage and no spread roll.
 */
#include "cardbattle/skill/active/ActiveSkillShot.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillShot::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardBattlePlayer* enemy = EnemySide();
  // Rule 0 takes the opposite card and 1 a card from the enemy's field; any other value, 2 or 7
  // alike, takes the one with the lowest HP.
  Card* target = Param(kTargetRule) == 0   ? OppositeCard()
                 : Param(kTargetRule) == 1 ? enemy->ChooseOneCardInField()
                                           : enemy->ChooseOneCardHpLowest();
  if (target == nullptr || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, {target});
  // The parameter may be absent, and then the damage is fixed.
  if (HasParam(kPercent) && Param(kPercent) == 1) {
    target->ReceiveDamagePercent(Param(kDamage));
  } else {
    target->ReceiveDivineDamage(Param(kDamage), m_owner);
  }
}

}  // namespace cardbattle
