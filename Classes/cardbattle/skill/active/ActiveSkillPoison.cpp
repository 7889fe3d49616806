/*
 * Poisons the opposite or random cards by chance, and deals magic damage first when the definition
 * asks for some.
 */
#include "cardbattle/skill/active/ActiveSkillPoison.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillPoison::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  if (targets.empty() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  // Damage and spread are added so that a skill with damage 0 and spread 10 still counts as one
  // that hits. With both at 0 the hit is left out altogether and the chance of poison alone
  // remains.
  bool hits = Add32(Param(kDamage), Param(kSpread)) > 0;
  for (Card* target : targets) {
    if (hits) {
      DamageThenAfflict(target, Add32(Param(kDamage), Roll(Param(kSpread))), Param(kChance),
                        CardAffliction::E_POISON, Param(kPoison));
    } else {
      AfflictOnChance(target, Param(kChance), CardAffliction::E_POISON, Param(kPoison));
    }
  }
}

}  // namespace cardbattle
