/*
 * Takes one card from the own dead and returns it to the deck if the chance succeeds.
 */
#include "cardbattle/skill/active/ActiveSkillReviveToDeck.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillReviveToDeck::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardBattlePlayer* own = OwnSide();
  Card* dead = own->ChooseOneCardInDied();
  // A curse on the chosen card ends the run; no second dead card is tried in its place.
  if (dead == nullptr || dead->GetAffliction(CardAffliction::E_CURSE) > 0 || !checkskillCondition()) return;
  PostActive(m_owner);
  GameEventEffect::Post(EffectCode(), nullptr, {dead});
  own->ReviveCardToDeck(dead);
}

}  // namespace cardbattle
