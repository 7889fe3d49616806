/*
 * The trigger only collects the card; whether the owner is dead, cursed or lucky is settled in
 * exec, before its side's ReviveCard takes over.
 */
#include "cardbattle/skill/passive/PassiveSkillRevive.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void PassiveSkillRevive::onTrigger(Card* card) {
  PassiveSkill::onTrigger(card);
  Collect(card);
}

void PassiveSkillRevive::exec(CardBattle* battle) {
  if (!BeginExec(battle) || m_owner->m_state != Card::E_DEAD || !CheckParamCount()) return;
  // The curse is tested first, so a cursed owner makes no roll.
  if (m_owner->GetAffliction(CardAffliction::E_CURSE) > 0 || !Chance(Param(kChance))) return;
  GameEventEffect::Post(EffectCode(), nullptr, {m_owner});
  OwnSide()->ReviveCard(m_owner);
}

}  // namespace cardbattle
