/*
 * Strikes one enemy card, opposite, random or lowest in HP, with several hits worth a percentage
 * of the owner's attack, dealt as a single sum of divine damage.
 */
#include "cardbattle/skill/active/ActiveSkillCombo.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillCombo::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  CardList targets;
  if (Param(kTargetRule) == 0 || Param(kTargetRule) == 1) {
    targets = OppositeOrRandom(1, Param(kTargetRule));
  } else if (Card* weakest = EnemySide()->ChooseOneCardHpLowest()) {
    targets.push_back(weakest);
  }
  if (targets.empty() || !checkskillCondition()) return;
  int hits = Param(kHits);
  int perHit = MulDiv(Param(kHitPercent), m_owner->GetAttackPower(), 100);
  PlayActive();
  // Hit count and damage per hit travel in one number: 3 hits of 40 give 3 + 40 * 100 = 4003.
  GameEventEffect::Post(EffectCode(), nullptr, targets, Add32(hits, Mul32(perHit, 100)));
  GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr, targets);
  // Multiplies the same two values that were posted, so the total dealt, here 120, agrees with the
  // hits shown.
  for (Card* target : targets) target->ReceiveDivineDamage(Mul32(hits, perHit), m_owner);
}

}  // namespace cardbattle
