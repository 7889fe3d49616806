/*
 * Picks one enemy card whose HP is below the owner's and hands it to ExecuteCard.
 */
#include "cardbattle/skill/active/ActiveSkillExcutWeakThanSelf.h"

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"

namespace cardbattle {

void ActiveSkillExcutWeakThanSelf::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  // The upper end is one below the owner's HP, which keeps equal HP out: an owner at 300 searches
  // from 0 to 299.
  CardList found = EnemySide()->ChooseCardsBetweenHP(1, 0, Add32(m_owner->m_hp, -1));
  if (found.empty() || !checkskillCondition()) return;
  ExecuteCard(found.front());
}

}  // namespace cardbattle
