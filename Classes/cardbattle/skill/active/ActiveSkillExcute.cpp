#include "cardbattle/skill/active/ActiveSkillExcute.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillExcute::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* enemy = EnemySide();
  CardList found = HasParams(2) && Param(1) == 1 ? enemy->ChooseCardsBetweenHPpercent(1, 0, Param(0))
                                                 : enemy->ChooseCardsBetweenHP(1, 0, Param(0));
  if (found.empty() || !checkskillCondition()) return;
  ExecuteCard(found.front());
}

}  // namespace cardbattle
