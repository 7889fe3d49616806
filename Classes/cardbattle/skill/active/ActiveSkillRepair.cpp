/*
 * Heals the player on the owner's side, not a card, by a fixed amount.
 */
#include "cardbattle/skill/active/ActiveSkillRepair.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"

namespace cardbattle {

void ActiveSkillRepair::exec(CardBattle*) {
  if (!ReadyToRun()) return;
  CardBattlePlayer* own = OwnSide();
  // At full HP the skill ends before the condition is asked, and no effect is posted.
  if (own->m_hp >= own->m_maxHp || !checkskillCondition()) return;
  GameEventEffect::Post(EffectCode(), m_owner);
  own->PlayerReceiveHeal(Param(kHeal));
}

}  // namespace cardbattle
