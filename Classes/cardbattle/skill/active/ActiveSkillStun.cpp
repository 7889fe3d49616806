/*
 * Picks its targets once, then treats each on its own, with a plain stun or a hit that may stun.
 */
#include "cardbattle/skill/active/ActiveSkillStun.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillStun::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  // With no targets the run ends before checkskillCondition is called.
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) {
    // A damage parameter of 0 or less leaves just the stun chance.
    if (Param(kDamage) > 0) {
      DamageThenAfflict(target, Param(kDamage), Param(kChance), CardAffliction::E_STUN, 1);
    } else {
      AfflictOnChance(target, Param(kChance), CardAffliction::E_STUN);
    }
  }
}

}  // namespace cardbattle
