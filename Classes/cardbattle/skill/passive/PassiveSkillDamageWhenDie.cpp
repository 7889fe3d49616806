/*
 * Notes the owner's slot at the trigger, then lets the run choose enemy cards and deal them magic
 * damage.
 */
#include "cardbattle/skill/passive/PassiveSkillDamageWhenDie.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillDamageWhenDie::onTrigger(Card* card) {
  PassiveSkill::onTrigger(card);
  // Saved here so that exec can find the opposite card without relying on the owner's position at
  // that time.
  m_value = m_owner->m_position;
  m_success = true;
}

void PassiveSkillDamageWhenDie::exec(CardBattle* battle) {
  if (!BeginExec(battle) || !CheckParamCount()) return;
  CardBattlePlayer* enemy = EnemySide();
  CardList targets;
  // Rule 0 takes the enemy in the saved slot, 1 takes up to kCount field cards, and other values
  // take the one with the lowest HP.
  if (Param(kTargetRule) == 0) {
    if (Card* opposite = enemy->FindCardByIndex(m_value)) targets.push_back(opposite);
  } else if (Param(kTargetRule) == 1) {
    targets = enemy->ChooseCardsInField(Param(kCount), nullptr);
  } else if (Card* weakest = enemy->ChooseOneCardHpLowest()) {
    targets.push_back(weakest);
  }
  if (targets.empty() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) target->BeginReceiveMagicDamage(m_owner, Param(kDamage));
}

}  // namespace cardbattle
