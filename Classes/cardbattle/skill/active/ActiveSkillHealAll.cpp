/*
 * Collects the own field cards below full HP and heals them all by the same amount, after posting
 * one of two sets of effect events.
 */
#include "cardbattle/skill/active/ActiveSkillHealAll.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillHealAll::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets;
  for (Card* card : OwnSide()->GetAllCardsInField()) {
    if (!card->IsFullHp()) targets.push_back(card);
  }
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  // This effect id takes three events: one for the owner, one for the healed cards and a refresh
  // of their attributes. Any other id sends a single event with the owner and the targets
  // together.
  if (GetEffectID(0) == E_EVENT_HEAL_ALL_OWNER) {
    GameEventEffect::Post(E_EVENT_HEAL_ALL_OWNER, nullptr, {m_owner});
    GameEventEffect::Post(E_EVENT_HEAL_ALL_CARDS, nullptr, targets);
    GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr, targets);
  } else {
    GameEventEffect::Post(EffectCode(), m_owner, targets);
  }
  // Rolled once before the loop, unlike in ActiveSkillFire: heal 50 with a roll of 7 gives 57 to
  // each target.
  int extra = Roll(Param(kSpread));
  for (Card* target : targets) target->ReceiveHeal(Add32(Param(kHeal), extra));
}

}  // namespace cardbattle
