/*
 * Makes the owner pay HP and turns that cost, not its attack, into magic damage.
 */
#include "cardbattle/skill/active/ActiveSkillTerror.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillTerror::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // Cost and damage are both fixed before the owner pays: a cost of 20 at 150 percent deals 30 to
  // each target, not 30 shared among them.
  int cost = AmountOrPercent(Param(kCost), Param(kCostPercent) != 0, m_owner->m_hp);
  int damage = MulDiv(cost, Param(kDamagePercent), 100);
  m_owner->ReceiveDivineDamage(cost, m_owner);
  for (Card* target : targets) target->BeginReceiveMagicDamage(m_owner, damage);
}

}  // namespace cardbattle
