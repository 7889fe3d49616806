/*
 * Strikes chosen cards of the defender's field through one of four damage calls, picked by two
 * independent flags: percentage or fixed, divine or magic.
 */
#include "cardbattle/skill/active/ActiveSkillMultiDamageEx.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillMultiDamageEx::exec(CardBattle* battle) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets = battle->m_defender->ChooseCardsInField(Param(kCount), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // The flags and kDamage are the same for all targets, and no spread is rolled. With kDamage 30,
  // percent off and divine on, each target gets 30 through ReceiveDivineDamage; with percent on,
  // the same 30 is passed as a percentage.
  bool percent = Param(kPercent) != 0;
  bool divine = Param(kDivine) != 0;
  for (Card* target : targets) {
    if (percent) {
      if (divine) {
        // Of the four calls, this is the one that is not given m_owner.
        target->ReceiveDamagePercent(Param(kDamage));
      } else {
        target->BeginReceiveMagicDamagePercent(m_owner, Param(kDamage));
      }
    } else if (divine) {
      target->ReceiveDivineDamage(Param(kDamage), m_owner);
    } else {
      target->BeginReceiveMagicDamage(m_owner, Param(kDamage));
    }
  }
}

}  // namespace cardbattle
