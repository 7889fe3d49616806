/*
 * Hits the opposite or random cards with magic damage and gives each a chance to receive the
 * E_FIRE affliction.
 */
#include "cardbattle/skill/active/ActiveSkillFire.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillFire::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) {
    // The spread is rolled inside the loop, so targets of one run can take different damage: with
    // damage 100, rolls of 20 and 5 give 120 and 105.
    DamageThenAfflict(target, Add32(Param(kDamage), Roll(Param(kSpread))), Param(kChance),
                      CardAffliction::E_FIRE, Param(kBurn));
  }
}

}  // namespace cardbattle
