/*
 * Chooses afflicted cards of the own side and removes all their afflictions, provided one chance
 * roll for the whole run succeeds.
 */
#include "cardbattle/skill/active/ActiveSkillRecover.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillRecover::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets = OwnSide()->ChooseCardsAfflicted(Param(kCount));
  if (targets.empty() || !checkskillCondition()) return;
  PostActive(m_owner);
  // The owner goes to PostActive and this event carries just the cards, before their afflictions
  // are cleared.
  GameEventEffect::Post(EffectCode(), nullptr, targets);
  for (Card* target : targets) target->RemoveAfflictionAll();
}

}  // namespace cardbattle
