/*
 * Has the opposite card sent back by the player it belongs to, if the chance succeeds.
 */
#include "cardbattle/skill/active/ActiveSkillSendBack.h"

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"

namespace cardbattle {

void ActiveSkillSendBack::exec(CardBattle*) {
  if (!ReadyToRun() || !Chance(Param(kChance))) return;
  Card* target = OppositeCard();
  if (target == nullptr || !checkskillCondition()) return;
  // The m_owner of a card is its player, while the m_owner of a skill is its card.
  target->m_owner->SendBackCard(target);
  PostActive(m_owner);
}

}  // namespace cardbattle
