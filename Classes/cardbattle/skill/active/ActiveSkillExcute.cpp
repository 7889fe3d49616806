/*
 * Looks for one enemy card within an HP limit, read as points or as a percentage, and hands it to
 * ExecuteCard.
 */
#include "cardbattle/skill/active/ActiveSkillExcute.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillExcute::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* enemy = EnemySide();
  // HasParam comes first because a definition may leave this parameter out; without it, or with a
  // value other than 1, the limit counts in HP points.
  CardList found = HasParam(kByPercent) && Param(kByPercent) == 1
                       ? enemy->ChooseCardsBetweenHPpercent(1, 0, Param(kHpLimit))
                       : enemy->ChooseCardsBetweenHP(1, 0, Param(kHpLimit));
  if (found.empty() || !checkskillCondition()) return;
  ExecuteCard(found.front());
}

}  // namespace cardbattle
