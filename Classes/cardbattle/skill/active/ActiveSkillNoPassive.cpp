/*
 * Puts E_NO_PASSIVE by chance on the opposite or random cards, choosing the targets itself.
 */
#include "cardbattle/skill/active/ActiveSkillNoPassive.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillNoPassive::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(kCount), Param(kRandom));
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  // The chance is handed over with the list, after PlayActive, so the skill plays even when no
  // card ends up afflicted.
  AfflictEach(targets, Param(kChance), CardAffliction::E_NO_PASSIVE);
}

}  // namespace cardbattle
