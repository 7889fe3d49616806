#include "cardbattle/skill/active/ActiveSkillPoison.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillPoison::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(2), Param(5));
  if (targets.empty() || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  bool hits = Add32(Param(0), Param(1)) > 0;
  for (Card* target : targets) {
    if (hits) {
      DamageThenAfflict(target, Add32(Param(0), Roll(Param(1))), Param(3), CardAffliction::E_POISON,
                        Param(4));
    } else {
      AfflictOnChance(target, Param(3), CardAffliction::E_POISON, Param(4));
    }
  }
}

}  // namespace cardbattle
