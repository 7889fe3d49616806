#include "cardbattle/skill/active/ActiveSkillNoPassive.h"

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillNoPassive::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardList targets = OppositeOrRandom(Param(1), Param(2));
  if (targets.empty() || !checkskillCondition()) return;
  PlayActive();
  AfflictEach(targets, Param(0), CardAffliction::E_NO_PASSIVE);
}

}  // namespace cardbattle
