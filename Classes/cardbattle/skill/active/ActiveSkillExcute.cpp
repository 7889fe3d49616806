#include "cardbattle/skill/active/ActiveSkillExcute.h"

#include <vector>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

ActiveSkillExcute::ActiveSkillExcute() : ActiveSkill(14) {}

void ActiveSkillExcute::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* enemy = EnemySide();
  std::vector<Card*> found = HasParams(2) && Param(1) == 1 ? enemy->ChooseCardsBetweenHPpercent(1, 0, Param(0))
                                                           : enemy->ChooseCardsBetweenHP(1, 0, Param(0));
  if (found.empty() || !checkskillCondition()) return;
  ExecuteCard(found.front());
}

}  // namespace cardbattle
