#include "cardbattle/skill/active/ActiveSkillStun.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillStun::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  GameEventEffect::Post(EffectCode(), m_owner, targets);
  for (Card* target : targets) {
    if (Param(3) > 0) {
      DamageThenAfflict(target, Param(3), Param(0), CardAffliction::E_STUN, 1);
    } else {
      AfflictOnChance(target, Param(0), CardAffliction::E_STUN);
    }
  }
}

}  // namespace cardbattle
