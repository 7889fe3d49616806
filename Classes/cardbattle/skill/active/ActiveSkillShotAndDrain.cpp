/*
 * Deals divine damage to chosen enemy cards, sums what the calls return and heals the owner by a
 * percentage of that sum.
 */
#include "cardbattle/skill/active/ActiveSkillShotAndDrain.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillShotAndDrain::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = EnemySide()->ChooseCardsInField(Param(kCount), nullptr);
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), nullptr, targets);
  int dealt = 0;
  // The returned values are summed, not kDamage itself, so a card that returns less also adds less
  // to the heal.
  for (Card* target : targets) dealt = Add32(dealt, target->ReceiveDivineDamage(Param(kDamage), m_owner));
  if (dealt <= 0 || m_owner->IsFullHp()) return;
  GameEventEffect::Post(E_EVENT_DRAIN_HEAL, nullptr, {m_owner});
  // Returns of 80 and 40 make 120, and with 50 percent the owner heals 60.
  m_owner->ReceiveHeal(MulDiv(dealt, Param(kDrainPercent), 100));
}

}  // namespace cardbattle
