#include "cardbattle/skill/active/ActiveSkillExcutWeakThanSelf.h"

#include <vector>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

ActiveSkillExcutWeakThanSelf::ActiveSkillExcutWeakThanSelf() : ActiveSkill(91) {}

void ActiveSkillExcutWeakThanSelf::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  std::vector<Card*> found = EnemySide()->ChooseCardsBetweenHP(1, 0, Add32(m_owner->m_hp, -1));
  if (found.empty() || !checkskillCondition()) return;
  ExecuteCard(found.front());
}

}  // namespace cardbattle
